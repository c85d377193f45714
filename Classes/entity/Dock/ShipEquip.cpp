/*
 * Holds a piece's present attributes next to those of its next level, and upgrades it through the
 * server. The reply to an upgrade changes the bag, the fight value and this piece, in that order,
 * before the event tells the screens.
 */
#include "Classes/entity/Dock/ShipEquip.h"

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/gui/UIFactory.h"
#include "tarsex/serializers/JsonAccess.h"

ShipEquip::ShipEquip(const Json::Value& json)
    : ShipPart(json), ShipEquipBase(json), m_nValues(readValues(json::at(json, "nValues"))) {}

void ShipEquip::clearValues() {
    ShipEquipBase::clearValues();
    m_nValues.clear();
}

// Both lists and the record are replaced together, since getNameLevel reads the level from the
// record while the attributes come from the lists.
void ShipEquip::refreshAllValues(const Json::Value& json) {
    m_values = readValues(json::at(json, "values"));
    m_nValues = readValues(json::at(json, "nValues"));
    updateValue(json);
}

std::string ShipEquip::getNameLevel() const {
    const int level = json::asInt(m_json, "upLevel");
    return level > 0 ? m_name + " +" + std::to_string(level) : m_name;
}

void ShipEquip::upgrade(const std::string& sID) {
    UIFactory::instance()->m_lockType = LOCKSCREEN_TRANSPARENT;
    sendCommand(this, &ShipEquip::onUpgradeEquipCB, kUpgradeCommand,
                {{"sID", sID}, {"seID", queryStr("itemID")}, {"shipEquipPos", queryStr("equipPos")}});
}

void ShipEquip::onUpgradeEquipCB(const Json::Value& reply) {
    // The pieces used up leave the bag before the event fires, so a listener that redraws the bag
    // no longer finds them.
    for (const Json::Value& stack : json::at(reply, "useList"))
        thePlayer().m_kitbag->consumeShipEquips(stack);
    takeFightValue(reply);
    refreshAllValues(json::at(reply, "shipEquip"));
    GBEvent::instance()->fire(GBE_SHIP_EQUIP_UPGRADED, reply);
}
