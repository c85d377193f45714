/*
 * Copies the numbered material keys of a goods item's table entry into arrays that are indexed by
 * slot.
 */
#include "Classes/entity/RecipeItem.h"

#include "tarsex/serializers/JsonAccess.h"

RecipeItem::RecipeItem(const Json::Value& json) : GoodsItem(json) {
    completeIDs();
    for (int slot = 0; slot < kMaterialSlots; ++slot) {
        // Slots count from 0 but the keys from 1: slot 0 reads "materialID1" and slot 3
        // "materialID4".
        const std::string number = std::to_string(slot + 1);
        m_materialIDs[slot] = json::asString(*m_config, "materialID" + number);
        m_materialNames[slot] = json::asString(*m_config, "materialName" + number);
        m_materialCounts[slot] = std::to_string(json::asInt(*m_config, "materialCount" + number));
    }
}
