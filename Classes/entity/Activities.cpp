/*
 * Holds the state of the two activities and talks to the server about them. Each request method
 * sends a command, and its reply handler copies what it needs into the members before it fires an
 * event, so listeners find them up to date. `m_isThief` decides which commands the fight, inspire
 * and purchase calls send and which reply fields are read, so the activity must be chosen before
 * they are used. A one-second timer carries `m_sysTime` on between replies.
 */
#include "Classes/entity/Activities.h"

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/TimerMgr.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/gui/UIFactory.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

/// How far behind the server's clock the activity overview sets its own.
constexpr int kOverviewLagSeconds = 60;

int serverSeconds(const Json::Value& reply, int lagSeconds = 0) {
    // The server counts in milliseconds and the fraction is dropped: 1700000000500 gives
    // 1700000000, or 1699999940 with a lag of 60.
    return static_cast<int>(json::asInt64(reply, "sysTime") / 1000.0 - lagSeconds);
}

}  // namespace

void Activities::update(float) {
    ++m_sysTime;
}

void Activities::restartClock(int seconds) {
    // Without this a second reply would add a second timer, and the clock would run at double
    // speed.
    TimerMgr::instance()->clearTimer(this);
    TimerMgr::instance()->setTimer(&Activities::update, this, 1.0f);
    // Set last, because a timer without delay has already ticked once.
    m_sysTime = seconds;
}

void Activities::readState(const Json::Value& reply) {
    m_dLevel = json::asInt(reply, "dLevel");
    m_fail = json::asInt(reply, "fail") != 0;
    m_devil = {json::asInt(reply, "devStr"), json::asInt(reply, "devDef"), json::asInt(reply, "devHp")};
}

void Activities::readInspireCount(const Json::Value& reply) {
    m_inspireCount = json::asInt(reply, m_isThief ? "remainHeartenCount" : "chDAStrLCount");
}

void Activities::readSupplyCounts(const Json::Value& reply) {
    m_supplyCount = json::asInt(reply, m_isThief ? "remainSupplyCount" : "addChDLastCount");
    m_remainArrestCount = json::asInt(reply, "remainArrestCount");
}

void Activities::requestAction() {
    sendCommand(this, &Activities::onRequestAction, "getActivity");
}

void Activities::onRequestAction(const Json::Value& reply) {
    restartClock(serverSeconds(reply, kOverviewLagSeconds));
    readState(reply);
    m_pass = json::asInt(reply, "pass") != 0;
    GBEvent::instance()->fire(GBE_ACTIVITIES_RECEIVED);
}

void Activities::requestDevilsAction() {
    // Set before sending, since the reply handler is shared with requestThiefAction and picks its
    // fields by this flag.
    m_isThief = false;
    sendCommand(this, &Activities::onRequestDevilsAction, "showDevils");
}

void Activities::requestThiefAction() {
    m_isThief = true;
    sendCommand(this, &Activities::onRequestDevilsAction, "showRogue");
}

void Activities::onRequestDevilsAction(const Json::Value& reply) {
    restartClock(serverSeconds(reply));
    readState(reply);
    // Needs readState first: `m_fail` means that no reward is waiting, so it is turned round for
    // the player's mark.
    if (!m_isThief) thePlayer().setDevilsReward(m_fail ? 0 : 1);
    readSupplyCounts(reply);
    readInspireCount(reply);
    GBEvent::instance()->fire(GBE_DEVILS_ACTIVITY, reply);
}

void Activities::requestFight() {
    sendCommand(this, &Activities::onRequestFight, m_isThief ? "arrestRogue" : "dFight");
}

void Activities::onRequestFight(const Json::Value& reply) {
    if (m_isThief) {
        m_remainArrestCount = json::asInt(reply, "remainArrestCount");
    } else if (flagSet(reply, "succ")) {
        // Only the finished event goes out here; `m_fail` keeps its value and the reply is not
        // passed on.
        return GBEvent::instance()->fire(GBE_ACTIVITY_FINISHED);
    } else {
        m_fail = true;
    }
    GBEvent::instance()->fire(GBE_ACTIVITY_FIGHT, reply);
}

void Activities::requestInspire() {
    sendCommand(this, &Activities::onRequestInspire, m_isThief ? "rogueHearten" : "dAddStr");
}

void Activities::onRequestInspire(const Json::Value& reply) {
    readInspireCount(reply);
    showTaggedTip("demonlord1", json::asString(reply, "addStr"), "yellow_1");
    GBEvent::instance()->fire(GBE_ACTIVITY_INSPIRE, reply);
}

void Activities::requestPurchase() {
    sendCommand(this, &Activities::onRequestPurchase, m_isThief ? "rogueSupply" : "dAddChCount");
}

void Activities::onRequestPurchase(const Json::Value& reply) {
    readSupplyCounts(reply);
    GBEvent::instance()->fire(GBE_ACTIVITY_PURCHASE, reply);
}

void Activities::requestReward() {
    sendCommand(this, &Activities::onRequestReward, "getDReward");
}

void Activities::onRequestReward(const Json::Value& reply) {
    // No reward was given, so neither the kitbag nor `m_fail` changes and no event fires.
    if (json::asInt(reply, "succ") == 0) {
        // An answer without the server's clock leaves the activity clock running as it was.
        if (json::has(reply, "sysTime")) m_sysTime = serverSeconds(reply);
        return;
    }
    // Either case ends before the kitbag is touched and leaves `m_fail` as it was.
    if (flagSet(reply, "fail") || refused(reply, "kitbagFull", "quest02")) return;

    const Json::Value& items = json::at(reply, "itemRewardList");
    thePlayer().m_kitbag->addRewards(items);
    // One of the three is enough: no coins, no money and a single item still open the reward form.
    if (json::asInt(reply, "earnCoin") != 0 || json::asInt(reply, "earnMoney") != 0 ||
        json::size(items) > 0) {
        gui::showTipID("demonlord11");
        UIFactory::instance()->showRewardForm(reply);
        thePlayer().setDevilsReward(0);
    } else {
        gui::showTipID("demonlord10");
    }
    // Set after both branches, as the reward is settled even when it was empty.
    m_fail = true;
    GBEvent::instance()->fire(GBE_ACTIVITY_REWARD);
}
