/*
 * Picks out the attributes that suit the slot of a weapon or armour piece and gives their labels.
 * An item of another type gets an empty list.
 */
#include "Classes/entity/EquipItem.h"

#include "Classes/GlobalData.h"
#include "Classes/entity/ShipEquipBase.h"
#include "Classes/res_mgr/Text.h"

EquipItem::EquipItem(const Json::Value& json) : Item(json) {
    const ITEM_TYPE slotType = itemTypeOf(json);
    if (slotType == ITEM_TYPE_WEAPON) {
        // An attribute that the record lacks counts as 0 but keeps its entry, so a weapon has two
        // entries and other equipment three.
        m_values = {{EQUIPVALUE_TYPE_STR, queryInt("str", 0)}, {EQUIPVALUE_TYPE_SSTR, queryInt("sStr", 0)}};
    } else if (GlobalData::isEquip(slotType)) {
        m_values = {{EQUIPVALUE_TYPE_DEF, queryInt("def", 0)},
                    {EQUIPVALUE_TYPE_SDEF, queryInt("sDef", 0)},
                    {EQUIPVALUE_TYPE_HP, queryInt("hp", 0)}};
    }
}

std::string EquipItem::getEquipNormalAttrStr(EQUIPVALUE_TYPE type) {
    switch (type) {
        case EQUIPVALUE_TYPE_STR: return Text::getText("item232");
        case EQUIPVALUE_TYPE_SSTR: return Text::getText("item234");
        case EQUIPVALUE_TYPE_DEF: return Text::getText("item233");
        case EQUIPVALUE_TYPE_SDEF: return Text::getText("item235");
        case EQUIPVALUE_TYPE_HP: return Text::getText("item152");
    }
    // Reached when an int outside the enumerators was cast to the type.
    return " ";
}

std::string EquipItem::getEquipAttrStr(int kind) {
    return ShipEquipBase::getEquipAttrStr(kind);
}
