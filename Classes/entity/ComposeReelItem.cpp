/*
 * Reads the recipe's three numbered material slots from the item's config into parallel lists.
 */
#include "Classes/entity/ComposeReelItem.h"

#include "tarsex/serializers/JsonAccess.h"

ComposeReelItem::ComposeReelItem(const Json::Value& json) : GoodsItem(json) {
    completeIDs();
    for (const std::string number : {"1", "2", "3"}) {
        const int count = json::asInt(*m_config, "materialCount" + number);
        // Skipping unused slots closes the gaps: counts of 2, 0 and 5 become {2, 5}, so an index
        // is not a slot number.
        if (count == 0) continue;
        m_materialCounts.push_back(count);
        m_materialIDs.push_back(json::asString(*m_config, "materialID" + number));
        m_materialNames.push_back(json::asString(*m_config, "materialName" + number));
    }
}
