// The two timed fights. The demon lord rises in two windows a day; all the captains of a game server wear
// down one lord together, and each is paid for the damage done. The bandits can be hunted all day, a few
// arrests at a time. Attempts and inspirations are counted per window and bought with gold.
#include <algorithm>
#include <ctime>
#include <limits>

#include "server/Rules.h"
#include "server/StoredNumbers.h"
#include "server/battle/LandBattle.h"
#include "server/model/Captain.h"
#include "server/model/Experience.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

constexpr char kDemonLord[] = "A_TZDMW";
constexpr char kBandits[] = "A_DZJNL";
constexpr char kLordMonster[] = "a_monster_01";
constexpr char kPrize[] = "PYS";

struct Allowance {
    int attempts;
    int purchases;
    int purchasePrice;
    int inspirations;
    int inspirationPrice;
    /// The attack that each inspiration adds, in percent.
    int inspiredAttack;
};

constexpr Allowance kLordAllowance{3, 3, 30, 5, 20, 10};
constexpr Allowance kBanditAllowance{5, 3, 20, 3, 20, 10};

/// Silver for every hit point taken off the lord, and what slaying him adds.
constexpr int kSilverPerDamage = 2;
constexpr int kSlayerGold = 50;
constexpr int kSlayerPrizes = 5;
/// Each arrest finds a few bandits, more for a captain of a higher level.
constexpr int kFewestBandits = 3;
constexpr int kMostBandits = 6;
constexpr int kLevelsPerBandit = 20;
constexpr int kSilverPerBandit = 300;
/// The gang, each with a face of their own; an arrest finds the first few of them.
constexpr const char* kGang[kMostBandits] = {"monster_bandit",  "monster_bandit2", "monster_bandit3",
                                             "monster_bandit4", "monster_bandit5", "monster_bandit6"};

/// The window of the day that is open now: 1 or 2, 0 for none.
int openWindow(Command& command, const char* activity) {
    const Json::Value& entry = command.tables().record("activities", activity);
    const std::time_t now = command.nowSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    const int minute = local.tm_hour * 60 + local.tm_min;
    const int length = entry["lastTime"].asInt();
    for (int window = 1; window <= 2; ++window) {
        const int start = entry["startTime" + std::to_string(window)].asInt() * 60;
        if (minute >= start && minute < start + length) return window;
    }
    return 0;
}

/// The counters of the role in this window of this day; they start afresh in the next one.
Json::Value& countersOf(Command& command, const char* activity, const Allowance& allowance) {
    Json::Value& counters = command.state()["activities"][activity];
    const int window = dayNumber(command) * 2 + openWindow(command, activity);
    if (counters["window"] != window) {
        counters = object({{"window", window},
                           {"attempts", allowance.attempts},
                           {"purchases", allowance.purchases},
                           {"inspirations", allowance.inspirations},
                           {"attack", 0}});
    }
    return counters;
}

void spend(Json::Value& counter) {
    require(counter.asInt() > 0, "none is left");
    counter = counter.asInt() - 1;
}

/// A counter of the role's record, and what is added to it, as far as an int goes.
int added(const Json::Value& counter, std::int64_t amount) {
    return saturated(counter.asInt() + amount);
}

void sendClock(Command& command) {
    command.reply()["sysTime"] = static_cast<Json::Int64>(command.nowMs());
}

// The demon lord

/// He rises no higher than a captain can.
int highestLordLevel(const Tables& tables) {
    return topLevel(tables, Experience::kPeople.table);
}

/// His level, the hit points that he has lost and the window of the day in which he lost them.
void checkLord(const Json::Value& lord, Realm&, const Tables&) {
    require(lord.isObject(), "the lord is no object");
    constexpr int kMost = std::numeric_limits<int>::max();
    storedNumber(lord["window"], 0, kMost, "the window");
    // A lord slain often enough stood above the top level in saved games of the last version: `lordOf`
    // takes him down to it rather than calling his document damaged.
    storedNumber(lord["level"], 1, kMost, "the level");
    storedNumber(lord["wounds"], 0, kMost, "the count of wounds");
}

/// The lord of this window, whom all the captains fight: his level, and the hit points that he has lost.
Json::Value& lordOf(Command& command) {
    Json::Value& lord = command.realm().shared("demonLord");
    const int window = dayNumber(command) * 2 + openWindow(command, kDemonLord);
    if (lord["window"] != window) {
        const int first = std::stoi(command.tables().record("activities", kDemonLord)["level"].asString());
        const int level = std::clamp(std::max(lord.isMember("level") ? lord["level"].asInt() : 0, first), 1,
                                     highestLordLevel(command.tables()));
        lord = object({{"window", window}, {"level", level}, {"wounds", 0}});
    }
    const int highest = highestLordLevel(command.tables());
    if (lord["level"].asInt() > highest) lord["level"] = highest;
    return lord;
}

LineUp lordLineUp(Command& command) {
    const Json::Value& lord = lordOf(command);
    LineUp lineUp = monsterLineUp(command.tables(), {kLordMonster}, lord["level"].asInt());
    lineUp.front().wounds = std::min(lord["wounds"].asInt(), lineUp.front().attributes.hp);
    return lineUp;
}

int lordHpLeft(Command& command) {
    const Combatant lord = lordLineUp(command).front();
    return lord.attributes.hp - lord.wounds;
}

/// The challenge is over outside the windows and once the lord has fallen.
bool lordIsDone(Command& command) {
    return openWindow(command, kDemonLord) == 0 || lordHpLeft(command) <= 0;
}

Json::Value& lordReward(Command& command) {
    return command.state()["activities"]["lordReward"];
}

bool rewardWaits(Command& command) {
    const Json::Value& reward = lordReward(command);
    return reward["coin"].asInt() > 0 || reward["money"].asInt() > 0;
}

void sendLord(Command& command) {
    Json::Value& counters = countersOf(command, kDemonLord, kLordAllowance);
    const bool done = lordIsDone(command);
    const Combatant lord = lordLineUp(command).front();
    merge(command.reply(), object({{"dLevel", lordOf(command)["level"]},
                                   {"succ", done},
                                   {"fail", rewardWaits(command) ? 0 : 1},
                                   {"devStr", lord.attributes.str},
                                   {"devDef", lord.attributes.def},
                                   {"devHp", lord.attributes.hp},
                                   {"devLastHp", done ? 0 : lord.attributes.hp - lord.wounds},
                                   {"chDLastCount", counters["attempts"]},
                                   {"addChDLastCount", counters["purchases"]},
                                   {"chDAStrLCount", counters["inspirations"]},
                                   {"addChNeedMoney", kLordAllowance.purchasePrice},
                                   {"addStrNeedMoney", kLordAllowance.inspirationPrice}}));
    sendClock(command);
}

void showDevils(Command& command) {
    sendLord(command);
}

void dFight(Command& command) {
    if (lordIsDone(command)) {
        command.reply()["succ"] = 1;
        return;
    }
    Json::Value& counters = countersOf(command, kDemonLord, kLordAllowance);
    spend(counters["attempts"]);

    LineUp crew = crewLineUp(command);
    raiseAttack(crew, counters["attack"].asInt());
    const LandOutcome outcome = fightOnLand(command, crew, lordLineUp(command));
    Json::Value& lord = lordOf(command);
    lord["wounds"] = added(lord["wounds"], outcome.damageDealt);

    Json::Value& reward = lordReward(command);
    reward["coin"] = added(reward["coin"], std::int64_t{outcome.damageDealt} * kSilverPerDamage);
    if (outcome.won) {
        reward["money"] = added(reward["money"], kSlayerGold);
        reward["prizes"] = added(reward["prizes"], kSlayerPrizes);
        // He comes back stronger.
        lord["level"] = std::min(lord["level"].asInt() + 1, highestLordLevel(command.tables()));
    }
    Ledger::lasting(command)["devilsReward"] = 1;
    merge(command.reply(), object({{"succ", 0},
                                   {"devLastHp", std::max(0, lordHpLeft(command))},
                                   {"chDLastCount", counters["attempts"]}}));
}

void dAddStr(Command& command) {
    Json::Value& counters = countersOf(command, kDemonLord, kLordAllowance);
    spend(counters["inspirations"]);
    Wallet(command).charge(Currency::Gold, kLordAllowance.inspirationPrice);
    counters["attack"] = added(counters["attack"], kLordAllowance.inspiredAttack);
    merge(command.reply(),
          object({{"chDAStrLCount", counters["inspirations"]}, {"addStr", counters["attack"]}}));
}

void dAddChCount(Command& command) {
    Json::Value& counters = countersOf(command, kDemonLord, kLordAllowance);
    spend(counters["purchases"]);
    Wallet(command).charge(Currency::Gold, kLordAllowance.purchasePrice);
    counters["attempts"] = added(counters["attempts"], 1);
    merge(command.reply(),
          object({{"chDLastCount", counters["attempts"]}, {"addChDLastCount", counters["purchases"]}}));
}

void getDReward(Command& command) {
    if (!rewardWaits(command)) {
        // The screen sets its clock by every answer, a refusal included.
        merge(command.reply(), object({{"succ", 0}, {"fail", 1}}));
        return sendClock(command);
    }
    Json::Value& waiting = lordReward(command);
    Reward reward{.silver = waiting["coin"].asInt(), .gold = waiting["money"].asInt()};
    if (waiting["prizes"].asInt() > 0) reward.addItem(kPrize, waiting["prizes"].asInt());
    const Granted granted = grant(command, reward);
    waiting = Json::objectValue;
    Ledger::lasting(command)["devilsReward"] = 0;
    merge(command.reply(), object({{"succ", 1},
                                   {"earnCoin", reward.silver},
                                   {"earnMoney", reward.gold},
                                   {"itemRewardList", granted.byKind}}));
    sendClock(command);
}

// The bandits

void sendBandits(Command& command, const Json::Value& counters) {
    merge(command.reply(), object({{"remainArrestCount", counters["attempts"]},
                                   {"remainSupplyCount", counters["purchases"]},
                                   {"remainHeartenCount", counters["inspirations"]},
                                   {"arrestSupplyMoney", kBanditAllowance.purchasePrice},
                                   {"heartenMoney", kBanditAllowance.inspirationPrice}}));
}

Json::Value& banditCounters(Command& command) {
    return countersOf(command, kBandits, kBanditAllowance);
}

void showRogue(Command& command) {
    sendBandits(command, banditCounters(command));
    merge(command.reply(), object({{"fail", 1}, {"dLevel", Captain(command).level()}}));
    sendClock(command);
}

void arrestRogue(Command& command) {
    require(openWindow(command, kBandits) != 0, "the bandits are not about");
    Json::Value& counters = banditCounters(command);
    spend(counters["attempts"]);

    const int level = Captain(command).level();
    const int count = std::clamp(kFewestBandits + level / kLevelsPerBandit, kFewestBandits, kMostBandits);
    LineUp crew = crewLineUp(command);
    raiseAttack(crew, counters["attack"].asInt());
    const LandOutcome outcome = fightOnLand(
        command, crew, monsterLineUp(command.tables(), {kGang, kGang + count}, level), {.foesFlee = true});
    const int caught = static_cast<int>(outcome.slain.size());
    Reward reward{.silver = kSilverPerBandit * caught};
    if (caught > 0) reward.addItem(kPrize, caught);
    const Granted granted = grant(command, reward, WhenBagIsFull::LeaveItems);
    merge(command.reply(), object({{"killCount", caught},
                                   {"earnCoin", reward.silver},
                                   {"itemRewardList", granted.byKind},
                                   {"remainArrestCount", counters["attempts"]}}));
    // The battle drops a prize where each caught bandit falls.
    Json::Value& drops = command.reply()["dropList"] = Json::arrayValue;
    for (int bandit = 0; bandit < caught; ++bandit) drops.append(kPrize);
}

void rogueHearten(Command& command) {
    Json::Value& counters = banditCounters(command);
    spend(counters["inspirations"]);
    Wallet(command).charge(Currency::Gold, kBanditAllowance.inspirationPrice);
    counters["attack"] = added(counters["attack"], kBanditAllowance.inspiredAttack);
    merge(command.reply(),
          object({{"remainHeartenCount", counters["inspirations"]}, {"addStr", counters["attack"]}}));
}

void rogueSupply(Command& command) {
    Json::Value& counters = banditCounters(command);
    spend(counters["purchases"]);
    Wallet(command).charge(Currency::Gold, kBanditAllowance.purchasePrice);
    counters["attempts"] = added(counters["attempts"], 1);
    sendBandits(command, counters);
}

const Commands kCommands{{"showDevils", showDevils},   {"dFight", dFight},
                         {"dAddStr", dAddStr},         {"dAddChCount", dAddChCount},
                         {"getDReward", getDReward},   {"showRogue", showRogue},
                         {"arrestRogue", arrestRogue}, {"rogueHearten", rogueHearten},
                         {"rogueSupply", rogueSupply}};
const SharedDocument kLord{"demonLord", checkLord};

}  // namespace
}  // namespace server
