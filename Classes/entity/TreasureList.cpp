/*
 * Holds treasure sets in the order of the treasure table and handles searching, robbing and
 * trapping through server commands. Each request has a handler that takes over the reply and then
 * fires a GBEvent. Pushed sets and the set that comes with a won robbery pass through
 * updateTreasure, which refreshes a known set in place or adds a new one and sorts again. Replies
 * to robberies and traps are applied to the list reached through thePlayer(), which need not be
 * this object.
 */
#include "Classes/entity/TreasureList.h"

#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/serializers/JsonAccess.h"

TreasureList::TreasureList(const Json::Value& treasureSet, int trapMax, int trapMoney,
                           const Json::Value& robList, Owner owner)
    : m_treasures(records::build<Treasure>(treasureSet)),
      m_trapMax(trapMax),
      m_trapMoney(trapMoney),
      m_robList(robList) {
    sortTreasures();
    // A friend's list is sorted but does not listen; otherwise sets pushed by the server would be
    // merged into it.
    if (owner == Owner::Friend) return;
    listen(GBE_ROBS_PUSHED, &TreasureList::onSeverRobCB);
    listen(GBE_TREASURE_SET_PUSHED, &TreasureList::onSeverTreasureCB);
    listen(GBE_TREASURE_PUSHED, &TreasureList::updateTreasureCB);
}

int TreasureList::getCount() const {
    return static_cast<int>(m_treasures.size());
}

int TreasureList::getCompleteCount() const {
    return records::count(m_treasures, [](const auto& set) { return set->queryInt("complete") != 0; });
}

Treasure* TreasureList::getTreasureFromList(const std::string& setID) const {
    return records::find(m_treasures, records::having("resID", setID));
}

Treasure* TreasureList::getTreasure(const std::string& pieceID) const {
    return records::find(m_treasures, [&](const auto& set) {
        // The entry must also carry the piece's own id as its "resID"; being filed under that id
        // is not enough.
        return set->getIsExist(pieceID) && json::asString(set->getPiece(pieceID), "resID") == pieceID;
    });
}

// Searches the configuration, not the sets held, so it also answers for a piece whose set the
// player does not have yet.
std::string TreasureList::getTreasureListId(const std::string& pieceID) {
    const Json::Value& table = ConfigDataCenter::instance()->treasure();
    for (const std::string& setID : records::memberNames(table)) {
        if (json::has(table, setID, "extra", pieceID)) return setID;
    }
    return "";
}

bool TreasureList::isListComplete(const std::string& pieceID) const {
    const std::string setID = getTreasureListId(pieceID);
    const Treasure* set = getTreasureFromList(setID);
    // A set that is not in this list counts as incomplete, however few pieces it has.
    if (!set) return false;
    const auto pieces =
        records::memberNames(json::at(ConfigDataCenter::instance()->treasure(), setID, "extra"));
    // The piece asked about is taken as held, so the result tells whether gaining it would finish
    // the set. With pieces a, b and c, asking for c needs a non-zero count of a and b only.
    return std::ranges::all_of(
        pieces, [&](const std::string& piece) { return piece == pieceID || set->getCount(piece) != 0; });
}

int TreasureList::canBuyRobTime() const {
    // The VIP level's allowance less the tries already bought: 5 allowed and 2 bought leave 3.
    return json::asInt(thePlayer().vipPower(), "rob") - thePlayer().queryInt("robSupTimes");
}

OtherRole* TreasureList::getOtherRole(const std::string& rid) const {
    return records::find(m_otherRoles, records::having("rid", rid));
}

void TreasureList::updateTreasure(const Json::Value& json) {
    if (!json::has(json, "resID")) return;
    if (Treasure* set = getTreasureFromList(json::asString(json, "resID"))) {
        // The Treasure object itself stays, so pointers to it remain valid, and its place in the
        // list does not change.
        set->updateValue(json);
        return;
    }
    m_treasures.push_back(std::make_unique<Treasure>(json));
    sortTreasures();
}

void TreasureList::initTreasureOrder() {
    for (const auto& set : m_treasures) {
        set->m_order = json::asInt(ConfigDataCenter::instance()->treasure(), set->queryStr("resID"), "order");
    }
}

void TreasureList::sortTreasures() {
    // Every set gets its m_order before the comparison reads it, including one that updateTreasure
    // has just appended.
    initTreasureOrder();
    records::sort(m_treasures, [](const Treasure& a, const Treasure& b) { return a.m_order < b.m_order; });
}

void TreasureList::onSeverRobCB(const Json::Value& pushed) {
    m_robList = pushed;
}

void TreasureList::onSeverTreasureCB(const Json::Value& pushed) {
    for (const Json::Value& set : pushed) updateTreasure(set);
}

void TreasureList::updateTreasureCB(const Json::Value& pushed) {
    updateTreasure(pushed);
}

void TreasureList::sendFindTreasure(const std::string& pieceID) {
    sendCommand(this, &TreasureList::sendFindTreasureCB, kFindCommand, {{"treasureID", pieceID}});
}

void TreasureList::sendFindTreasureCB(const Json::Value& reply) {
    // This destroys the roles of the previous search, so a pointer from getOtherRole must not be
    // kept across a search.
    m_otherRoles = records::build<OtherRole>(json::at(reply, "roleList"));
    // An empty m_otherRoles alone could also mean that no search has answered yet; the flag tells
    // the two apart.
    m_foundNobody = m_otherRoles.empty();
    GBEvent::instance()->fire(GBE_TREASURE_FOUND);
}

void TreasureList::sendRobTreasure(const std::string& pieceID, const std::string& holderID,
                                   engine::Callback<> ended) {
    // After a failure the records stay untouched and GBE_TREASURE_ROBBED is not fired, but `ended`
    // is still called. After a success it is called once the reply has been applied.
    sendCommand(this, OutcomeHandler([this, ended](bool ok, const Json::Value& reply) {
                    if (ok) sendRobTreasureCB(reply);
                    ended();
                }),
                "robTreasure", {{"treasureID", pieceID}, {"holderID", holderID}});
}

// A rob and a trap change the player's own treasures, also when they are sent during a visit: the visited
// friend's list stays as it was shown.
void TreasureList::sendRobTreasureCB(const Json::Value& reply) {
    if (json::at(reply, "win") == 1) thePlayer().m_treasureList->updateTreasure(json::at(reply, "tsBean"));
    // The server's figure replaces the stored one, whether the robbery was won or lost. It is
    // stored before the event, so listeners read the new number.
    if (json::has(reply, "robTimes")) thePlayer().m_json["robTimes"] = json::asInt(reply, "robTimes");
    GBEvent::instance()->fire(GBE_TREASURE_ROBBED, reply);
}

void TreasureList::sendSetTrap(const std::string& pieceID) {
    sendCommand(this, &TreasureList::sendSetTrapCB, "setTrap", {{"treasureID", pieceID}});
}

void TreasureList::sendSetTrapCB(const Json::Value& reply) {
    // "tSetID" names the set and "tID" the piece in it. If the player's list lacks the set, the
    // trap count is skipped, but the items used are still taken from the bag.
    if (Treasure* set = thePlayer().m_treasureList->getTreasureFromList(json::asString(reply, "tSetID"))) {
        set->setTrapCount(json::asString(reply, "tID"), json::at(reply, "trap"));
    }
    if (json::has(reply, "item")) thePlayer().m_kitbag->consumeGoodsItems(json::at(reply, "item"));
    GBEvent::instance()->fire(GBE_TRAP_SET);
}

void TreasureList::requestList() {
    sendCommand(this, &TreasureList::onRequestList, "getFightReport");
}

void TreasureList::onRequestList(const Json::Value& reply) {
    // The reports are not stored here; listeners get them from the event alone.
    GBEvent::instance()->fire(GBE_FIGHT_REPORTS, reply);
}

void TreasureList::requestActorInfo(const std::string& rid, engine::Callback<> ended) {
    sendCommand(this, OutcomeHandler([this, ended](bool ok, const Json::Value& reply) {
                    if (ok) onRequestActorInfo(reply);
                    ended();
                }),
                "getFriendInfo", {{"friendID", rid}});
}

void TreasureList::onRequestActorInfo(const Json::Value& reply) {
    GBEvent::instance()->fire(GBE_ACTOR_INFO, reply);
}
