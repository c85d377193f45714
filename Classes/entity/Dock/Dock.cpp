/*
 * Manages the ships of a player or a friend, with their cabins, looks, stores and training slots.
 * Most numbers stay in the JSON record that the dock was built from, while ships and avatars
 * become objects in init. Changes reach the player's dock in three ways: pushed events, replies to
 * its own commands, and a timer that foretells the recovery of food and endurance. After a change
 * the handlers generally fire a GBEvent, so the screens need not poll.
 */
#include "Classes/entity/Dock/Dock.h"

#include <algorithm>
#include <functional>

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/TimerMgr.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "Classes/res_mgr/Text.h"
#include "engine/base/Clock.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tarsex/tarsex_utils/VekCString.h"

namespace {

constexpr int kRecoverySeconds = 600;
// Added to food and to endurance alike each time the countdown runs out.
constexpr int kRecoveryAmount = 5;
// The countdown runs a little behind the server's, so that the client never shows more than it has.
constexpr int kLagAfterLogin = 20;
// Added to the server's time whenever a reply restarts the countdown.
constexpr int kLagAfterSupply = 10;

// Price of one missing unit, the same for food and endurance.
constexpr int kCostPerSupplyUnit = 10;
// This text only fills in the refusal tip; whether a cabin may be bought is decided by the
// server's "fail" flag.
constexpr char kCabinVipLevel[] = "3";
constexpr char kAvatarVipLevel[] = "3";

}  // namespace

Dock::Dock(const Json::Value& json, const Json::Value& stList, Owner owner)
    : JsonWraper(json), m_stList(stList), m_owner(owner) {
    // A friend's dock is a still picture: it hears no pushed events, which concern the player's
    // ships, and runs no recovery timer.
    if (owner == Owner::Friend) return;
    listen(GBE_NEW_SHIP_PUSHED, &Dock::onShipCB);
    listen(GBE_SHIP_LIST_PUSHED, &Dock::onFashionCB);
    listen(GBE_SHIP_AVATAR_SYNCH, &Dock::updateAvatar);
    listen(GBE_SHIP_UPDATE_PUSHED, &Dock::upLevelShipUpdate);

    json::edit(m_json, "shipRecoverTime") = json::asInt(json, "shipRecoverTime") + kLagAfterLogin;
    TimerMgr::instance()->setTimer(&Dock::updateSupplyTime, this, 1.0f, 1.0f);
}

// Ships and avatars are appended to their lists, so this is meant to run once, on a dock that has
// none yet.
void Dock::init() {
    m_usingShip = nullptr;
    if (json::has(m_json, "shipMaxCount")) {
        m_shipMaxCount = json::asInt(m_json, "shipMaxCount");
        m_iBuildShipCost = json::asInt(m_json, "buildShipCoin");
    }
    for (const Json::Value& record : json::at(m_json, "shipList")) {
        Ship* ship = addShip(record);
        // If several records are marked as in use, the last one wins; with none marked,
        // m_usingShip stays null.
        if (json::asBool(record, "isUse")) m_usingShip = ship;
    }
    buildAvatars();

    // The training times in the list are remaining seconds, which mean something only together
    // with the moment they were taken.
    m_trainingRefTime = engine::Clock::wallSeconds();
    records::visitListed(m_ships, "sID", m_stList, [](Ship& ship, int seconds) {
        ship.setLeaveTime(seconds);
        ship.m_isTraining = true;
    });
}

// Ships

Ship* Dock::addShip(const Json::Value& json) {
    // The returned pointer stays valid while the list grows, because the list holds owning
    // pointers and the ship itself does not move. It ends with eraseShip.
    return m_ships.emplace_back(std::make_unique<Ship>(json, m_owner)).get();
}

Ship* Dock::getShip(const std::string& sID) const {
    return records::find(m_ships, records::having("sID", sID));
}

// A missing ship is logged and null is still returned, so callers have to test the result before
// use.
Ship* Dock::requireShip(const Json::Value& json) const {
    Ship* ship = getShip(json::asString(json, "sID"));
    if (!ship) Log::assertError("ship is null!");
    return ship;
}

bool Dock::hasShipName(const std::string& name) const {
    return std::ranges::any_of(m_ships, records::having("name", name));
}

int Dock::getMaxShipLevel() const {
    int level = 0;
    for (const auto& ship : m_ships) level = std::max(level, ship->queryInt("level"));
    // A dock without ships answers 0.
    return level;
}

void Dock::eraseShip(const Ship* ship) {
    // Cleared before the ship is destroyed, as m_usingShip does not own it and would be left
    // dangling.
    if (ship == m_usingShip) m_usingShip = nullptr;
    records::erase(m_ships, ship);
}

void Dock::updateShip(const Json::Value& json) {
    if (Ship* ship = requireShip(json)) ship->initWithJsonValue(json);
}

void Dock::updateShipValues(const Json::Value& list) {
    for (const Json::Value& values : list) {
        Ship* ship = requireShip(values);
        if (!ship) continue;
        // Compared before updateValue overwrites the old level. A ship going from 4 to 5 brings
        // the news with "5"; one that stays at 5 brings none.
        if (const int level = json::asInt(values, "level"); level > ship->queryInt("level")) {
            gui::showNews(Text::getText("ship13"), {{"*tag1*", {std::to_string(level), "green_1"}}});
        }
        ship->updateValue(values);
    }
}

void Dock::onShipCB(const Json::Value& pushed) {
    // A pushed ship goes into use at once, whereas a ship from buildShip waits for setSailRequest.
    m_usingShip = addShip(pushed);
}

void Dock::onFashionCB(const Json::Value& pushed) {
    // A push without a ship list changes nothing and fires neither event.
    if (!json::has(pushed, "shipList")) return;
    for (const Json::Value& ship : json::at(pushed, "shipList")) updateShip(ship);
    GBEvent::instance()->fire(GBE_SHIP_AVATAR_CHANGED, pushed);
    GBEvent::instance()->fire(GBE_SHIPYARD_REFRESH);
}

void Dock::upLevelShipUpdate(const Json::Value& pushed) {
    for (const Json::Value& values : pushed) {
        // Unlike updateShipValues, this path shows no news of a higher level.
        if (Ship* ship = requireShip(values)) ship->updateValue(values);
    }
    GBEvent::instance()->fire(GBE_SHIPYARD_REFRESH);
}

void Dock::buildShip(int type, const std::string& name) {
    sendCommand(this, &Dock::onBuildShipCB, "buildShip", {{"name", name}, {"type", type}});
}

void Dock::onBuildShipCB(const Json::Value& reply) {
    // The reply brings the price of the next ship, which replaces the one just paid.
    m_iBuildShipCost = json::asInt(reply, "buildShipCoin");
    GBEvent::instance()->fire(GBE_SHIP_BUILT, addShip(json::at(reply, "ship")));
}

// A request names its ship by id, as the ship may have left the dock by the time of the reply.
void Dock::setSailRequest(const Ship* ship) {
    const std::string sID = ship->queryStr("sID");
    sendCommand(this, SuccessHandler(std::bind_front(&Dock::onUseShipCB, this, sID)), "useShip",
                {{"sID", sID}});
}

void Dock::onUseShipCB(const std::string& sID, const Json::Value& reply) {
    takeFightValue(reply);
    // Looked up again by id: if the ship has gone in the meantime, no ship is in use.
    m_usingShip = getShip(sID);
    GBEvent::instance()->fire(GBE_SHIP_SET_SAIL);
}

void Dock::abandonShipRequest(const Ship* ship) {
    const std::string sID = ship->queryStr("sID");
    sendCommand(this, SuccessHandler(std::bind_front(&Dock::onAbandonShipCB, this, sID)), "discardShip",
                {{"sID", sID}});
}

void Dock::onAbandonShipCB(const std::string& sID, const Json::Value& reply) {
    const Ship* ship = getShip(sID);
    if (!ship) return;
    // Copied because the tip and the later event need the name, and eraseShip destroys the ship
    // that holds it.
    const std::string name = ship->queryStr("name");
    // The checks run in order and stop at the first refusal, so at most one tip is shown. Either
    // one leaves the ship in the dock.
    if (refused(reply, "kitbagFull", "ship03", name) || refused(reply, "fireState", "ship36")) return;

    m_iBuildShipCost = json::asInt(reply, "buildShipCoin");
    eraseShip(ship);
    GBEvent::instance()->fire(GBE_SHIP_ABANDONED, name);
    // The returned equipment is read from the reply, not from the ship, which no longer exists
    // here.
    for (const Json::Value& stack : json::at(reply, "shipEquipList"))
        thePlayer().m_kitbag->addShipEquip(stack);
}

// Cabins

bool Dock::isCabinBought(int pos) const {
    const Json::Value& bought = json::at(m_json, "openCabins");
    return std::any_of(bought.begin(), bought.end(),
                       [pos](const Json::Value& cabin) { return json::asInt(cabin) == pos; });
}

bool Dock::isCabinOpened(int pos) const {
    // Two independent ways open a cabin: the player's level, or a purchase recorded in
    // "openCabins". A cabin that needs level 30 is open to a level 20 player who has bought it.
    return thePlayer().level() >= json::asInt(ConfigDataCenter::instance()->openCabin(), pos, "level") ||
           isCabinBought(pos);
}

bool Dock::isNewCabinOpened(int level) const {
    const Json::Value& table = ConfigDataCenter::instance()->openCabin();
    for (const std::string& pos : records::memberNames(table)) {
        // The level must match exactly, so the answer is about what this very level unlocks. A
        // cabin bought earlier is not new; the first matching row decides.
        if (json::asInt(table, pos, "level") == level)
            return !isCabinBought(vek::VekCString::string2Int(pos.c_str()));
    }
    return false;
}

void Dock::openCabin(int pos) {
    sendCommand(this, &Dock::onOpenCabinCB, "openCabin", {{"pos", pos}});
}

void Dock::onOpenCabinCB(const Json::Value& reply) {
    if (refused(reply, "fail", "ship58", kCabinVipLevel, "green_2")) return;
    // isCabinBought reads this same array, so the cabin counts as open by the time the event is
    // fired.
    records::append(json::edit(m_json, "openCabins"), json::at(reply, "pos"));
    GBEvent::instance()->fire(GBE_CABIN_OPENED);
}

// Avatars

void Dock::buildAvatars() {
    for (const Json::Value& entry : ConfigDataCenter::instance()->shipAvatar()) {
        // The ships' default looks have no price and are not on sale.
        if (json::asInt(entry, "price") == 0) continue;
        // The remaining seconds are kept apart from the config entry, in the dock's "shipFashing"
        // object under the avatar's resID.
        const int seconds = json::asInt(m_json, "shipFashing", json::asString(entry, "resID"));
        m_avatars.push_back(std::make_unique<ShipAvatar>(entry, seconds));
    }
    avatarSort();
}

ShipAvatar* Dock::getAvatar(const std::string& resID) const {
    return records::find(m_avatars, records::having("resID", resID));
}

bool Dock::canBuyAvatar() const {
    return json::asBool(thePlayer().vipPower(), "ship");
}

void Dock::updateAvatarTime(const std::string& resID, int seconds) {
    if (ShipAvatar* avatar = getAvatar(resID)) avatar->updateSecond(seconds);
}

void Dock::avatarSort() {
    // Longest remaining time first, which leaves avatars with no time at the end.
    records::sort(m_avatars,
                  [](const ShipAvatar& a, const ShipAvatar& b) { return a.m_secondsLeft > b.m_secondsLeft; });
}

void Dock::updateAvatar(const Json::Value& synchReply) {
    const Json::Value& secondsLeft = json::at(synchReply, "shipFashing");
    // A reply without the table says nothing about the avatars, so their times and order are kept.
    if (secondsLeft.isNull()) return;
    for (const auto& avatar : m_avatars)
        avatar->updateSecond(json::asInt(secondsLeft, avatar->queryStr("resID")));
    avatarSort();
    GBEvent::instance()->fire(GBE_SHIP_AVATARS_REFRESHED);
}

void Dock::buyAvatar(const ShipAvatar* avatar) {
    const std::string sfID = avatar->queryStr("resID");
    sendCommand(this, SuccessHandler(std::bind_front(&Dock::onBuyAvatarCB, this, sfID)), "buyFashion",
                {{"sfID", sfID}});
}

void Dock::onBuyAvatarCB(const std::string& sfID, const Json::Value& reply) {
    if (refused(reply, "fail", "ship37", kAvatarVipLevel)) return;
    // Uses the id bound to the request, so the right avatar is updated whatever has been bought
    // since.
    updateAvatarTime(sfID, json::asInt(reply, "restSec"));
    showTaggedTip("ship30", json::asString(ConfigDataCenter::instance()->shipAvatar(),
                                           json::asString(reply, "sfID"), "name"));
    GBEvent::instance()->fire(GBE_SHIP_AVATAR_BOUGHT, 1);
}

// Food and endurance

int Dock::food() const {
    return json::asInt(m_json, "food");
}

int Dock::maxFood() const {
    return json::asInt(m_json, "foodMax");
}

int Dock::endurance() const {
    return json::asInt(m_json, "endu");
}

int Dock::maxEndurance() const {
    return json::asInt(m_json, "enduMax");
}

bool Dock::isEmptyState() const {
    // Both stores have to be at 0; with food 0 and endurance 5 the dock is not empty.
    return food() == 0 && endurance() == 0;
}

bool Dock::isFullState() const {
    // One full store is enough: food 100 of 100 with endurance 20 of 100 counts as full.
    return food() >= maxFood() || endurance() >= maxEndurance();
}

int Dock::getSupplyCost() const {
    // The price covers what both stores lack. With 40 of 100 food and 70 of 100 endurance, 90
    // units are missing and the cost is 900.
    return (maxFood() + maxEndurance() - food() - endurance()) * kCostPerSupplyUnit;
}

int Dock::canSupplyTime() const {
    // The VIP allowance less the supplies already used: 3 allowed and 1 used leaves 2.
    return json::asInt(thePlayer().vipPower(), "food") - json::asInt(m_json, "foodSupTimes");
}

void Dock::setFood(int food) {
    // Writing through this setter matters, as a direct edit of the record would not tell the
    // screens.
    json::edit(m_json, "food") = food;
    GBEvent::instance()->fire(GBE_FOOD_CHANGED);
}

void Dock::setMaxFood(int food) {
    json::edit(m_json, "foodMax") = food;
    GBEvent::instance()->fire(GBE_FOOD_CHANGED);
}

void Dock::setEndu(int endurance) {
    json::edit(m_json, "endu") = endurance;
    GBEvent::instance()->fire(GBE_ENDURANCE_CHANGED);
}

void Dock::setMaxEndu(int endurance) {
    json::edit(m_json, "enduMax") = endurance;
    GBEvent::instance()->fire(GBE_ENDURANCE_CHANGED);
}

// The count stops at the stores' size, as the server's does.
void Dock::updateSupplyTime() {
    const int secondsLeft = json::asInt(m_json, "shipRecoverTime") - 1;
    // Runs once per tick. A count of 2 becomes 1 and nothing more happens; a count of 1 reaches 0,
    // is reset to 600 and lets the recovery below go ahead.
    m_json["shipRecoverTime"] = secondsLeft > 0 ? secondsLeft : kRecoverySeconds;
    if (secondsLeft > 0) return;
    // The inner minimum stops the gain at the limit, so 97 of 100 becomes 100. The outer maximum
    // protects a store that is already above it: 110 of 100 stays 110 and is not cut down.
    setEndu(std::max(endurance(), std::min(endurance() + kRecoveryAmount, maxEndurance())));
    setFood(std::max(food(), std::min(food() + kRecoveryAmount, maxFood())));
}

// A reply that tells when the server's next recovery is due starts the count anew, so that a recovery which
// the server has made and told of is not counted a second time here.
void Dock::takeRecoverTime(const Json::Value& reply) {
    // A friend's dock runs no timer, so a new countdown would have no use there.
    if (m_owner == Owner::Friend || !json::has(reply, "shipRecoverTime")) return;
    m_json["shipRecoverTime"] = json::asInt(reply, "shipRecoverTime") + kLagAfterSupply;
}

void Dock::supply() {
    sendCommand(this, &Dock::onSupplyCB, "energySupply", {{"type", SUPPLY_ENERGY}});
}

void Dock::onSupplyCB(const Json::Value& reply) {
    if (refused(reply, "fail", "main08")) return;
    // The reply is not asked for the new amounts: a supply fills both stores to the limits known
    // here.
    setFood(maxFood());
    setEndu(maxEndurance());
    // The screens show the dock's price but check the gold against the player's.
    m_json["supCostE"] = thePlayer().m_json["supCostE"] = json::asInt(reply, "supCostE");
    // Restarted here as well, so that the timer follows the server's next recovery and not the
    // count from before the supply.
    m_json["shipRecoverTime"] = json::asInt(reply, "shipRecoverTime") + kLagAfterSupply;
    m_json["foodSupTimes"] = json::asInt(reply, "foodSupTimes");
    GBEvent::instance()->fire(GBE_SUPPLY_DONE);
}

// Training slots

void Dock::addShipTrainingUseCount() {
    ++m_stUseCount;
}

void Dock::reduceShipTrainingUseCount() {
    // Stops at 0, so a surplus call cannot make the number of used slots negative.
    if (m_stUseCount > 0) --m_stUseCount;
}

void Dock::setShipTrainingInfo(const Json::Value& list) {
    // Null means that there is no news and keeps the old state; an empty list goes on and sets the
    // use count to 0.
    if (list.isNull()) return;
    m_trainingRefTime = engine::Clock::wallSeconds();
    records::visitListed(m_ships, "sID", list, [](Ship& ship, int seconds) {
        ship.setLeaveTime(seconds);
        // A time of 0 takes the ship out of training, whereas init marks the ships it visits as
        // training whatever their time.
        ship.m_isTraining = seconds != 0;
    });
    // The length of the list replaces the local count, which discards any drift from the add and
    // reduce calls.
    m_stUseCount = json::size(list);
    GBEvent::instance()->fire(GBE_SHIP_TRAINING_INFO_UPDATED);
}

void Dock::sendAddShipTrainingCount() {
    sendCommand(this, &Dock::sendAddShipTrainingCountCB, "addShipTrainingCount");
}

void Dock::sendAddShipTrainingCountCB(const Json::Value& reply) {
    // All three values are taken from the reply and none is counted up here, so they agree with
    // each other when the event is fired.
    m_stUseCount = json::asInt(reply, "stUseCount");
    m_stMaxCount = json::asInt(reply, "stMaxCount");
    m_stNextMoney = json::asInt(reply, "stNextMoney");
    GBEvent::instance()->fire(GBE_SHIP_TRAINING_SLOT_ADDED);
}
