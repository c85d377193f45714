/*
 * Wraps an item's record and ties it to its static data. createItem reads the "type" and picks the
 * class to build; the Item constructor then uses the type to choose a data table and "resID" to
 * find the entry in it. The name is copied from that entry, while m_config keeps pointing into the
 * table.
 */
#include "Classes/entity/Item.h"

#include "Classes/GlobalData.h"
#include "Classes/entity/ComposeReelItem.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/ForgeReelItem.h"
#include "Classes/entity/SoulItem.h"
#include "Classes/res_mgr/ConfigDataCenter.h"

ITEM_TYPE itemTypeOf(const Json::Value& record) {
    return static_cast<ITEM_TYPE>(json::asInt(record, "type"));
}

Item::Item(const Json::Value& json)
    : JsonWraper(json),
      m_config(
          &json::at(ConfigDataCenter::instance()->item(itemTypeOf(json)), json::asString(json, "resID"))) {
    m_name = json::asString(*m_config, "name");
}

std::unique_ptr<Item> Item::createItem(const Json::Value& json) {
    const ITEM_TYPE type = itemTypeOf(json);
    if (GlobalData::isEquip(type)) return std::make_unique<EquipItem>(json);
    if (GlobalData::isGoods(type)) return std::make_unique<GoodsItem>(json);
    if (GlobalData::isForgeReel(type)) return std::make_unique<ForgeReelItem>(json);
    if (GlobalData::isSoul(type)) return std::make_unique<SoulItem>(json);
    if (GlobalData::isShipEquip(type)) return std::make_unique<ShipEquip>(json);
    if (GlobalData::isComposeReel(type)) return std::make_unique<ComposeReelItem>(json);
    // Types that no test accepts become plain items. kindOf in Kitbag.cpp repeats these tests, so
    // a new class needs a branch in both places.
    return std::make_unique<Item>(json);
}

ITEM_TYPE Item::type() const {
    return static_cast<ITEM_TYPE>(queryInt("type"));
}

void Item::setPos(int pos) {
    if (pos >= 0) json::edit(m_json, "pos") = pos;
}

std::string Item::getNameWithUpLevel() const {
    const int upLevel = queryInt("upLevel", 0);
    return upLevel == 0 ? m_name : m_name + "+" + std::to_string(upLevel);
}
