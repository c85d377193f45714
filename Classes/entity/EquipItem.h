// A weapon or a piece of armour that a teammate can wear.
#pragma once

#include <vector>

#include "Classes/entity/Item.h"

enum EQUIPVALUE_TYPE : int {
    EQUIPVALUE_TYPE_STR = 1,
    EQUIPVALUE_TYPE_SSTR = 2,
    EQUIPVALUE_TYPE_DEF = 3,
    EQUIPVALUE_TYPE_SDEF = 4,
    EQUIPVALUE_TYPE_HP = 5,
};

class EquipItem : public Item {
public:
    struct EquipValue {
        EQUIPVALUE_TYPE type;
        int value;
    };

    explicit EquipItem(const Json::Value& json);

    void clearValues() { m_values.clear(); }

    /// The label of an attribute in `m_values`; a blank for an unknown one.
    static std::string getEquipNormalAttrStr(EQUIPVALUE_TYPE type);
    /// The label of an attribute kind as ship equipment numbers them.
    static std::string getEquipAttrStr(int kind);

    /// The attributes at construction: they do not follow later changes of the JSON.
    std::vector<EquipValue> m_values;
};
