/*
 * Looks up the quality name of a stunt scroll and fills in whichever of the two ids a record
 * lacks.
 */
#include "Classes/entity/GoodsItem.h"

#include "Classes/res_mgr/ConfigDataCenter.h"

std::string GoodsItem::getItemQualityStr() const {
    if (type() != ITEM_TYPE_STUNT_REEL) return {};
    // The item's table entry supplies the key, the quality table the text.
    return json::asString(ConfigDataCenter::instance()->quality(), json::asString(*m_config, "quality"),
                          "name2");
}

void GoodsItem::completeIDs() {
    if (!json::has(m_json, "resID")) {
        json::edit(m_json, "resID") = json::asString(m_json, "itemID");
    } else if (!json::has(m_json, "itemID")) {
        m_json["itemID"] = json::asString(m_json, "resID");
    }
}
