/*
 * Builds both bases from the same offer record and adds its "sold" flag.
 */
#include "Classes/entity/ShopShipEquip.h"

#include "tarsex/serializers/JsonAccess.h"

ShopShipEquip::ShopShipEquip(const Json::Value& json)
    : Item(json), ShipEquipBase(json), m_sold(json::asBool(json, "sold")) {}
