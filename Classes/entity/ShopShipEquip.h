// One offer of the ship equipment shop.
#pragma once

#include "Classes/entity/Item.h"
#include "Classes/entity/ShipEquipBase.h"

class ShopShipEquip : public Item, public ShipEquipBase {
public:
    explicit ShopShipEquip(const Json::Value& json);

    bool m_sold;
};
