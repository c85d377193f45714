/*
 * Holds the player's arena standing and talks to the server about it. A public request method
 * queues a command; its private handler later reads the reply, writes the fields and fires a
 * GBEvent. The getters work out awards, prices and remaining purchases from those same fields, so
 * their results are as recent as the last reply handled.
 */
#include "Classes/entity/Arena.h"

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/gui/UIFactory.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "protocol/ArenaAward.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr int kFightPriceStep = 10;
/// The opponent list's "rank" for a player whose rank is not to change.
constexpr int kRankUnknown = -1;

int dailyAward(const char* key) {
    return json::asInt(ConfigDataCenter::instance()->arenaAward(), thePlayer().level(), key);
}

}  // namespace

Arena::Arena(const Json::Value& reply)
    : m_restArTimes(json::asInt(reply, "restArTimes")), m_arenaSupTimes(json::asInt(reply, "arenaSupTimes")) {
    // The standing is taken whole or not at all: if one of the three keys is absent, all three
    // fields keep their default of 0.
    if (json::has(reply, "winTimes") && json::has(reply, "loseTimes") && json::has(reply, "rank")) {
        m_winTimes = json::asInt(reply, "winTimes");
        m_loseTimes = json::asInt(reply, "loseTimes");
        m_rank = json::asInt(reply, "rank");
    }
}

// Zero and -1 mean different things: 5 allowed and 5 bought gives 0, while an allowance below 1
// gives -1 before any subtraction.
int Arena::canAddTimes() const {
    const int allowed = json::asInt(thePlayer().vipPower(), "jjc");
    return allowed < 1 ? -1 : allowed - m_arenaSupTimes;
}

// The price rises by one step with each purchase: 10 for the first fight, 40 once three have been
// bought.
int Arena::getSupplyCost() const {
    return (m_arenaSupTimes + 1) * kFightPriceStep;
}

int Arena::getRankPrestigeAward() const {
    return protocol::arenaPrestige(dailyAward("prestige"), m_rank);
}

int Arena::getRankStoneAward() const {
    return protocol::arenaStones(dailyAward("stone"), m_rank);
}

void Arena::getFightList() {
    sendCommand(this, &Arena::onGetFightList, "arenaFind");
}

void Arena::onGetFightList(const Json::Value& reply) {
    if (const int rank = json::asInt(reply, "rank"); rank != kRankUnknown) m_rank = rank;
    m_fightList = records::build<ArenaRole>(json::at(reply, "roleList"));
    records::sort(m_fightList, Csort());
    GBEvent::instance()->fire(GBE_ARENA_FIGHT_LIST);
}

void Arena::getRankList() {
    sendCommand(this, &Arena::onGetRankList, "arenaRank");
}

void Arena::onGetRankList(const Json::Value& reply) {
    m_rankList = records::build<ArenaRole>(json::at(reply, "roleList"));
    GBEvent::instance()->fire(GBE_ARENA_RANK_LIST);
}

void Arena::fight(const std::string& rid) {
    UIFactory::instance()->m_lockType = LOCKSCREEN_NONE;
    sendCommand(this, &Arena::onFightPlayerSucc, kFightCommand, {{"pkRid", rid}});
}

void Arena::onFightPlayerSucc(const Json::Value& reply) {
    const int rank = json::asInt(reply, "rank");
    // Written for each result, so a fight that leaves the rank alone clears the mark of an earlier
    // one. From rank 12, a reply of 9 sets it and stores 9; a reply of 12 or 0 does neither.
    m_rankChanged = rank >= 1 && rank != m_rank;
    if (m_rankChanged) m_rank = rank;
    if (json::has(reply, "winTimes")) m_winTimes = json::asInt(reply, "winTimes");
    if (json::has(reply, "loseTimes")) m_loseTimes = json::asInt(reply, "loseTimes");
    // This reply names the fights left "restTimes", whereas the supply reply says "restArTimes".
    m_restArTimes = json::asInt(reply, "restTimes");
    GBEvent::instance()->fire(GBE_ARENA_FIGHT_RESULT, reply);
}

void Arena::addFightTimes(int count) {
    sendCommand(this, &Arena::onAddFightSucc, "arenaSupply", {{"count", count}});
}

void Arena::onAddFightSucc(const Json::Value& reply) {
    if (refused(reply, "fail", "pk4")) return;
    m_restArTimes = json::asInt(reply, "restArTimes");
    m_arenaSupTimes = json::asInt(reply, "arenaSupTimes");
    GBEvent::instance()->fire(GBE_ARENA_TIMES_ADDED);
}

void Arena::requestReward() {
    sendCommand(this, &Arena::onRequestReward, "arenaReward");
}

void Arena::onRequestReward(const Json::Value& reply) {
    // With a full bag the handler leaves early, so the player's arena reward is not reset to 0.
    if (json::asInt(reply, "kitbagFull") != 0) {
        gui::showTipID("quest02");
        return;
    }
    thePlayer().setArenaReward(0);
    GBEvent::instance()->fire(GBE_ARENA_REWARD_HOME);
    // The stones are added before GBE_ARENA_REWARD is fired but after GBE_ARENA_REWARD_HOME, whose
    // handlers must not count on them.
    thePlayer().m_kitbag->addItems(json::at(reply, "stones"));
    GBEvent::instance()->fire(GBE_ARENA_REWARD, reply);
}
