// A figurehead as a part of its own; those of the bag and the ships are ShipEquip records.
#pragma once

#include <string>

#include "Classes/entity/Dock/ShipPart.h"
#include "Classes/entity/ShipEquipBase.h"

class ShipHead : public ShipPart, public ShipEquipBase {
public:
    explicit ShipHead(const Json::Value& json);

    std::string m_resID;
};
