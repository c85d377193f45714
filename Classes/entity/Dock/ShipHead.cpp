/*
 * Reads a figurehead's resID from its record once, at construction.
 */
#include "Classes/entity/Dock/ShipHead.h"

#include "tarsex/serializers/JsonAccess.h"

ShipHead::ShipHead(const Json::Value& json)
    : ShipPart(json), ShipEquipBase(json), m_resID(json::asString(json, "resID")) {}
