/*
 * Builds a ship's avatar, cabins and equipment from a server record and turns the player's changes
 * to them into commands. The request methods go out through sendForShip, and each reply comes back
 * to the private handler named in the call. A handler first brings the ship up to date, often by
 * rebuildFrom with the whole record, and fires its GBEvent last, so that listeners see the new
 * state. Teammates carry a flag that tells whether they sit in a cabin, and it has to follow every
 * rebuild. Training also touches the current dock, whose use count goes with m_isTraining.
 */
#include "Classes/entity/Dock/Ship.h"

#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/entity/Team.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "engine/base/Clock.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// Both quick requests pass this with the tip "ship52" when they are refused, so the two stay
// alike.
constexpr char kQuickFittingVipLevel[] = "3";

// Any type but kTakeOff counts as putting on.
bool wasPutOn(const Json::Value& reply) {
    return json::asInt(reply, "type") != Ship::kTakeOff;
}

}  // namespace

// m_dock is set before the body runs, because initWithJsonValue hands it to the cabins. The ship
// type entry is looked up only here; a later rebuild keeps it.
Ship::Ship(const Json::Value& json, Owner dock)
    : JsonWraper(json),
      Trainee(static_cast<JsonRecord&>(*this)),
      m_shipType(json::at(ConfigDataCenter::instance()->shipType(), json::asInt(json, "type"))),
      m_dock(dock) {
    initWithJsonValue(json);
}

// The sailors are unmarked through the cabins, so the teammates that the cabins return must still
// be alive here.
Ship::~Ship() {
    Clean();
}

void Ship::initWithJsonValue(const Json::Value& json) {
    // The old crew must be unmarked before the new one is marked. The other way round, a sailor
    // who stays aboard or moves from one cabin to another would end up with m_inCabin false.
    Clean();
    wearAvatar(json);
    m_cabins = records::build<Cabin>(json::at(json, "cabinList"), m_dock);
    markSailors(true);
    m_equips = records::build<ShipEquip>(json::at(json, "equipList"));
    updateValue(json);
}

void Ship::wearAvatar(const Json::Value& json) {
    // The look starts with 0 seconds left; no remaining time is read from the record.
    m_avatar = std::make_unique<ShipAvatar>(
        json::at(ConfigDataCenter::instance()->shipAvatar(), json::asString(json, "resID")), 0);
}

void Ship::markSailors(bool inCabin) const {
    for (const auto& cabin : m_cabins) {
        if (Teammate* sailor = cabin->getTeammate()) sailor->m_inCabin = inCabin;
    }
}

void Ship::Clean() {
    // Has to come before the clear, since the sailors are reached through the cabins.
    markSailors(false);
    m_cabins.clear();
    disrobe();
}

void Ship::disrobe() {
    m_equips.clear();
    m_avatar.reset();
}

void Ship::takeOffEquip(const std::string& itemID) {
    records::erase(m_equips, records::find(m_equips, records::having("itemID", itemID)));
}

bool Ship::hasSailor() const {
    return std::ranges::any_of(m_cabins, [](const auto& cabin) { return cabin->getTeammate() != nullptr; });
}

Cabin* Ship::getCabinByPos(int pos) const {
    return records::find(m_cabins, records::having("pos", pos));
}

int Ship::getCabinCountByType(int type) const {
    return records::count(m_cabins, records::having("type", type));
}

ShipEquip* Ship::getShipEquipByPos(int pos) const {
    return records::find(m_equips, records::having("equipPos", pos));
}

int Ship::getSpecifedEquipNum(int type) const {
    return records::count(m_equips, records::having("type", type));
}

// A ship in training can't start again, and coins equal to the cost are enough.
bool Ship::isTrainAble() const {
    return !m_isTraining && thePlayer().queryInt("coin") >= Team::getTrainingCoin(true);
}

void Ship::setShipTrainingTime(std::time_t ref) {
    m_leaveTimeRef = engine::Clock::wallSeconds();
    catchUpSince(ref);
}

// `params` is a copy, so adding the ship's id doesn't change the caller's set.
void Ship::sendForShip(void (Ship::*handler)(const Json::Value&), const char* command, CommandParams params) {
    params.emplace("sID", queryStr("sID"));
    sendCommand(this, handler, command, params);
}

// A reply without "ship" leaves the ship and all pointers into it as they were.
void Ship::rebuildFrom(const Json::Value& reply) {
    if (json::has(reply, "ship")) initWithJsonValue(json::at(reply, "ship"));
}

void Ship::changeEquip(const ShipEquip* equip, int shipEquipPos, int type) {
    if (!equip) return;
    CommandParams params{{"shipEquipPos", shipEquipPos}, {"type", type}, {"seID", equip->queryStr("itemID")}};
    // The piece's own "pos" goes along only when it is put on; taking off names just the position
    // on the ship and the piece.
    if (type == kPutOn) params.emplace("pos", equip->queryStr("pos"));
    sendForShip(&Ship::onChangeEquipCB, "shipEquipPut", params);
}

// Doesn't call rebuildFrom: m_equips still holds the old pieces when the event fires, and the
// listener gets the reply to work from. A refusal fires no event.
void Ship::onChangeEquipCB(const Json::Value& reply) {
    if (refused(reply, "kitbagFull", "ship22")) return;
    takeFightValue(reply);
    GBEvent::instance()->fire(wasPutOn(reply) ? GBE_SHIP_EQUIP_PUT_ON : GBE_SHIP_EQUIP_TAKEN_OFF, reply);
}

void Ship::sailorDispatch(const std::string& pID, int pos, int type) {
    sendForShip(&Ship::onSailorDispatchCB, "partnerToCabin", {{"pID", pID}, {"pos", pos}, {"type", type}});
}

void Ship::onSailorDispatchCB(const Json::Value& reply) {
    rebuildFrom(reply);
    takeFightValue(reply);
    GBEvent::instance()->fire(GBE_SAILOR_DISPATCHED, reply);
}

void Ship::updateCabin(int pos, int type) {
    sendForShip(&Ship::onUpdateCabinCB, "updateCabin", {{"pos", pos}, {"type", type}});
}

void Ship::onUpdateCabinCB(const Json::Value& reply) {
    rebuildFrom(reply);
    GBEvent::instance()->fire(GBE_CABIN_UPDATED);
}

void Ship::changeAvatar(const std::string& sfID) {
    sendForShip(&Ship::onChangeAvatarCB, "changeFashion", {{"sfID", sfID}});
}

void Ship::onChangeAvatarCB(const Json::Value& reply) {
    // Comes before the rebuild, so that a "ship" record in the same reply has the last word on the
    // avatar. Without one, the look named by the reply itself stays.
    wearAvatar(reply);
    rebuildFrom(reply);
    GBEvent::instance()->fire(GBE_SHIP_AVATAR_CHANGED, reply);
}

void Ship::quickChange(int type) {
    sendForShip(&Ship::onQuickChangeCB, "allToCabin", {{"type", type}});
}

void Ship::onQuickChangeCB(const Json::Value& reply) {
    if (refused(reply, "fail", "ship52", kQuickFittingVipLevel)) return;
    rebuildFrom(reply);
    gui::showTipID(wasPutOn(reply) ? "ship53" : "ship54");
    GBEvent::instance()->fire(GBE_QUICK_CHANGE_DONE, reply);
}

void Ship::quickEquip(int type) {
    sendForShip(&Ship::onQuickEquipCB, "shipEquipAll", {{"type", type}});
}

void Ship::onQuickEquipCB(const Json::Value& reply) {
    if (refused(reply, "fail", "ship52", kQuickFittingVipLevel)) return;
    // A full bag is checked only when the reply brings a ship. Returning here leaves both the ship
    // and the bag untouched.
    if (json::has(reply, "ship") && refused(reply, "kitbagFull", "team12")) return;
    rebuildFrom(reply);
    for (const Json::Value& stack : json::at(reply, "kitbagList")) thePlayer().m_kitbag->addShipEquip(stack);
    gui::showTipID(wasPutOn(reply) ? "ship49" : "ship50");
    GBEvent::instance()->fire(GBE_QUICK_EQUIP_DONE, reply);
}

void Ship::sendShipTraining(float effect) {
    sendForShip(&Ship::sendShipTrainingCB, "shipTraining", {{"type", trainingType(effect)}});
}

void Ship::sendShipTrainingCB(const Json::Value& reply) {
    Dock& dock = thePlayer().currentDock();
    // Set before the reply is applied, because the recount below must include this ship: with two
    // others in training it gives 3. The flag stays set on both paths.
    m_isTraining = true;
    if (applyTrainingReply(reply, "sID")) {
        dock.addShipTrainingUseCount();
        GBEvent::instance()->fire(GBE_SHIP_TRAINING_STARTED);
        return;
    }
    // When applyTrainingReply returns false, the dock's count is taken afresh from the ships'
    // flags instead of being raised by one, and its time reference moves to now.
    dock.m_trainingRefTime = engine::Clock::wallSeconds();
    dock.m_stUseCount = records::count(dock.m_ships, &Ship::m_isTraining);
    GBEvent::instance()->fire(GBE_SHIP_TRAINING_EXP_FAILED);
}

void Ship::sendShipTrainingAccel() {
    sendForShip(&Ship::sendShipTrainingAccelCB, "shipTrainingAccel");
}

// The reply's content isn't read; its arrival ends the training. The flag and the dock's count
// change together, as they do at the start.
void Ship::sendShipTrainingAccelCB(const Json::Value&) {
    setLeaveTime(0);
    m_isTraining = false;
    thePlayer().currentDock().reduceShipTrainingUseCount();
    GBEvent::instance()->fire(GBE_SHIP_TRAINING_SPEED_UP);
}
