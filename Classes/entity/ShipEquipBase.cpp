/*
 * Turns the "values" array of a ship equipment record into pairs of type and value, and maps
 * attribute kinds and equipment types to their labels.
 */
#include "Classes/entity/ShipEquipBase.h"

#include <array>

#include "Classes/ItemType.h"
#include "Classes/res_mgr/Text.h"
#include "tarsex/serializers/JsonAccess.h"

ShipEquipBase::ShipEquipBase(const Json::Value& json) : m_values(readValues(json::at(json, "values"))) {}

// Keeps the array's order and any repeated type as separate entries; an empty array gives an empty
// vector.
std::vector<ShipEquipBase::EquipValue> ShipEquipBase::readValues(const Json::Value& list) {
    std::vector<EquipValue> values;
    for (const Json::Value& element : list) {
        values.push_back({json::asInt(element, "type"), json::asInt(element, "value")});
    }
    return values;
}

std::string ShipEquipBase::getEquipAttrStr(int kind) {
    static constexpr std::array kLabels{"item247", "item248", "item152", "item58", "item59",
                                        "item57",  "item61",  "item62",  "item60"};
    // Kinds count from 1, the array from 0: kind 1 gives "item247" and kind 9 "item60". Kinds 0
    // and 10 get the blank, which keeps the index below in range.
    if (kind < 1 || kind > std::ssize(kLabels)) return " ";
    return Text::getText(kLabels[kind - 1]);
}

std::string ShipEquipBase::getEquipTypeStr(int type) {
    switch (type) {
        case ITEM_TYPE_SAIL: return Text::getText("item148");
        case ITEM_TYPE_ARMOR_PLATE: return Text::getText("item149");
        case ITEM_TYPE_CANNON: return Text::getText("item150");
        case ITEM_TYPE_FIGUREHEAD: return Text::getText("item151");
        case ITEM_TYPE_SHIP_EQUIP_5: return Text::getText("item432");
        default: return " ";
    }
}
