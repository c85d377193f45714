// The base of everything that takes a position on a ship: cabins and equipment.
#pragma once

#include <string>

#include "Classes/entity/CountableItem.h"

class ShipPart : public CountableItem {
public:
    explicit ShipPart(const Json::Value& json) : CountableItem(json) {}

    /// The picture of an empty position of a cabin kind or an equipment type.
    static std::string getDefauleIconByType(int type);
};
