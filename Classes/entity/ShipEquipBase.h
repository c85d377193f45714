// The attribute list of ship equipment; a second base beside `Item`, not an item itself.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

class ShipEquipBase {
public:
    struct EquipValue {
        int type;
        int value;
    };

    /// Reads the record's "values".
    explicit ShipEquipBase(const Json::Value& json);
    virtual ~ShipEquipBase() = default;

    virtual void clearValues() { m_values.clear(); }

    /// The label of an attribute kind; a blank for an unknown one.
    static std::string getEquipAttrStr(int kind);
    /// The name of a ship equipment `ITEM_TYPE`; a blank for any other type.
    static std::string getEquipTypeStr(int type);

    std::vector<EquipValue> m_values;

protected:
    /// Reads an array of {"type", "value"} objects.
    static std::vector<EquipValue> readValues(const Json::Value& list);
};
