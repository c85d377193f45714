// What comes back every day: the login reward's cards, the sign-in calendar, the daily activity and its
// boxes, and the fortune cat.
#include <algorithm>
#include <sstream>
#include <utility>

#include "server/Rules.h"
#include "server/StoredNumbers.h"
#include "server/model/Captain.h"
#include "server/model/Deeds.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

constexpr int kCardCount = 9;
/// A day in a row adds a card to turn, up to this many.
constexpr int kMostFlips = 3;
enum CardType { kCardItem = 0, kCardSilver = -1, kCardGold = -2 };
enum SignState { kSignReady = 0, kSignCollected = 1 };
constexpr const char* kLiveBoxes[] = {"richang_1", "richang_2", "richang_3", "richang_4"};
constexpr int kFortuneCatPriceStep = 2;

/// Grants an amount of an item of the item table, or of "coin" silver or "money" gold.
Reward rewardOf(const std::string& id, int count) {
    if (id == "coin") return {.silver = count};
    if (id == "money") return {.gold = count};
    return {.items = {{id, count}}};
}

Json::Value dealCards(Command& command) {
    const Json::Value& pool = command.tables().table("login_cards");
    std::vector<std::string> keys = pool.getMemberNames();
    std::vector<int> weights;
    for (const std::string& key : keys) weights.push_back(pool[key]["weight"].asInt());
    Json::Value cards(Json::arrayValue);
    for (int pos = 0; pos < kCardCount; ++pos) {
        const Json::Value& card = pool[keys[command.random().weighted(weights)]];
        cards.append(object(
            {{"itemID", card["itemID"]}, {"type", card["type"]}, {"count", card["count"]}, {"pos", pos}}));
    }
    return cards;
}

/// Whether the calendar still has a day to sign or a reward to collect.
int signingOpen(Command& command) {
    Ledger lasting = Ledger::lasting(command);
    const Json::Value& calendar = command.tables().table("dayReward");
    for (const std::string& key : calendar.getMemberNames()) {
        const Json::Value& state = lasting["signList"][key];
        if (state.isNull() || state.asInt() != kSignCollected) return 1;
    }
    return 0;
}

/// The first command of a day counts the days in a row and deals the day's cards.
void startDay(Command& command) {
    Ledger lasting = Ledger::lasting(command);
    Field<int> lastDay(lasting["dailyDay"]);
    const int today = dayNumber(command);
    if (!isPastDay(lastDay, today)) return;
    // A role's first day has no cards, so that nothing covers the first steps of the tutorial.
    const bool firstDay = lastDay.get() == 0;
    Field<int> inARow = lasting.number("loginDCount");
    inARow = lastDay.get() == today - 1 ? saturated(inARow.get() + std::int64_t{1}) : 1;
    lastDay = today;

    Ledger day = Ledger::today(command);
    day["fCards"] = dealCards(command);
    day.number("lastFCount") = firstDay ? 0 : std::min<int>(inARow, kMostFlips);
    lasting.number("isSignTime") = signingOpen(command);
    // A game that is still running from the day before clears yesterday's activity by this.
    if (!firstDay) command.push(SVREVT_DATA, object({{"liveClear", 1}}));
}

// The login reward

void getFReward(Command& command) {
    const int pos = command.params().integer("pos", 0, kCardCount - 1);
    Ledger today = Ledger::today(command);
    Json::Value& turned = today["lFRList"];
    require(
        std::ranges::none_of(turned, [pos](const Json::Value& card) { return card["pos"].asInt() == pos; }),
        "that card has been turned");
    today.spend("lastFCount");

    const Json::Value card = today["fCards"][pos];
    require(card.isObject(), "no cards were dealt today");
    const int type = card["type"].asInt();
    const std::string id = card["itemID"].asString();
    const Reward reward = type == kCardSilver ? Reward{.silver = card["count"].asInt()}
                          : type == kCardGold ? Reward{.gold = card["count"].asInt()}
                                              : rewardOf(id, card["count"].asInt());
    const Granted granted = grant(command, reward);
    turned.append(card);

    Json::Value& reply = command.reply();
    reply["succ"] =
        type == kCardItem && command.tables().record("item_config", id).isMember("quality") ? 1 : 0;
    reply["lFRBean"] = card;
    reply["getRList"] = granted.stacks;
    today.send({"lastFCount"});
    if (today.number("lastFCount").get() == 0) reply["lFRList"] = today["fCards"];
}

// The sign-in calendar

void signIn(Command& command) {
    Ledger today = Ledger::today(command);
    require(today.number("isSign").get() == 0, "signed in today already");
    today.number("isSign") = 1;
    Ledger lasting = Ledger::lasting(command);
    Field<int> count = lasting.number("signCount");
    count += 1;
    Json::Value& states = lasting["signList"];
    const Json::Value& calendar = command.tables().table("dayReward");
    for (const std::string& key : calendar.getMemberNames()) {
        if (calendar[key]["day"].asInt() <= count.get() && !states.isMember(key)) states[key] = kSignReady;
    }
    lasting.number("isSignTime") = signingOpen(command);
    today.send({"isSign"});
    lasting.send({"signCount", "signList", "isSignTime"});
}

void getSignReward(Command& command) {
    const std::string& key = command.params().text("signID");
    Ledger lasting = Ledger::lasting(command);
    Json::Value& states = lasting["signList"];
    require(states.isMember(key) && states[key].asInt() == kSignReady, "that reward is not ready");
    const Json::Value& entry = command.tables().record("dayReward", key);
    const Granted granted =
        grant(command, rewardOf(entry["id"].asString(), std::stoi(entry["num"].asString())));
    states[key] = kSignCollected;
    lasting.number("isSignTime") = signingOpen(command);
    command.reply()["goodsList"] = granted.stacks;
    command.reply()["signID"] = key;
    lasting.send({"isSignTime"});
}

// The daily activity

void getLiveReward(Command& command) {
    const std::string& box = command.params().text("rewardID");
    require(std::ranges::count(kLiveBoxes, box) == 1, "there is no box " + box);
    Ledger today = Ledger::today(command);
    require(!contains(today["liveRewards"], box), "that box has been opened");
    const Json::Value& entry = command.tables().record("day_activity", box);
    require(today.number("score").get() >= entry["num"].asInt(), "not enough points for that box");

    const std::string itemID = entry["rewardId1"].asString();
    Reward reward;
    if (command.tables().table("item_config").isMember(itemID)) {
        reward = rewardOf(itemID, std::stoi(entry["rewardNum1"].asString()));
    } else if (entry["gold"].asInt() != 0) {
        reward.gold = entry["gold"].asInt();
    } else {
        reward.silver = entry["coin"].asInt();
    }
    const Granted granted = grant(command, reward);
    today["liveRewards"].append(box);
    command.reply()["itemList"] = granted.stacks;
    command.reply()["rewardID"] = box;
}

/// Counts a done task of the day, as often as the VIP level allows, and its points.
void countTask(Command& command, const std::string& task, int times) {
    const Json::Value& entry = command.tables().record("day_activity", task);
    const int most = entry[std::to_string(Captain(command).vipLevel())].asInt();
    Ledger today = Ledger::today(command);
    Json::Value& progress = today["liveList"];
    Json::Value* done = nullptr;
    for (Json::Value& each : progress) {
        if (each["liveID"].asString() == task) done = &each;
    }
    if (!done) done = &progress.append(object({{"liveID", task}, {"count", 0}}));
    const int counted =
        saturated(std::min<std::int64_t>(times, std::int64_t{most} - (*done)["count"].asInt()));
    if (counted <= 0) return;
    (*done)["count"] = (*done)["count"].asInt() + counted;
    today.number("score") += saturated(std::int64_t{counted} * entry["num"].asInt());
    today.send({"liveList"});
    // A won fight's reply holds its own "score", the total that its board counts up to.
    if (!command.reply().isMember("score")) today.send({"score"});
}

/// Whether a task's "command", one or several names between blanks, holds a command.
bool countsCommand(const Json::Value& task, const std::string& id) {
    std::istringstream names(task["command"].asString());
    for (std::string name; names >> name;) {
        if (name == id) return true;
    }
    return false;
}

/// The tasks whose "command" a player has just sent successfully.
void countTasks(Command& command) {
    const std::string& id = command.params().text("id");
    const Json::Value& tasks = command.tables().table("day_activity");
    for (const std::string& key : tasks.getMemberNames()) {
        if (!countsCommand(tasks[key], id)) continue;
        const int times = id == "fortuneCat" ? command.params().count("count") : 1;
        countTask(command, key, times);
    }
}

// The fortune cat

void fortuneCat(Command& command) {
    const int count = command.params().count("count");
    Ledger today = Ledger::today(command);
    Field<int> used = today.number("fortuneCatTimes");
    const Captain captain(command);
    if (count > std::int64_t{captain.vipPower("cat")} - used.get()) decline("fail", 1);
    const std::int64_t highest = captain.vipPower("catMaxMoney");
    std::int64_t price = 0;
    for (int k = 1; k <= count; ++k)
        price += std::min(kFortuneCatPriceStep * (std::int64_t{used.get()} + k), highest);
    Wallet(command).charge(Currency::Gold, price);
    const int silver = command.tables().record("cat_levelAndCount", captain.level())["count"].asInt();
    Wallet(command).grant(Currency::Silver, static_cast<std::int64_t>(silver) * count);
    used += count;
    today.send({"fortuneCatTimes"});
    reportDeed(command, Deed::UseFortuneCat, "", count);
}

// The ready role has a day half played.
void makeReady(Command& command) {
    startDay(command);
    Ledger lasting = Ledger::lasting(command);
    lasting.number("loginDCount") = 4;
    lasting.number("signCount") = 2;
    lasting["signList"] = object({{"01", kSignCollected}, {"02", kSignReady}});
    lasting["sAncmtLst"] = command.tables().table("announcements");
    Ledger today = Ledger::today(command);
    today.number("lastFCount") = kMostFlips;
    // The morning's deeds, and the points that they earned: the activity shows both, so they must agree.
    const std::pair<const char*, int> kMorning[] = {
        {"live_bounty", 1}, {"live_crew", 1},     {"live_explore", 1}, {"live_mission", 3},
        {"live_sail", 2},   {"live_training", 1}, {"live_pub", 0}};
    today["liveList"] = Json::Value(Json::arrayValue);
    int points = 0;
    for (const auto& [task, count] : kMorning) {
        today["liveList"].append(object({{"liveID", task}, {"count", count}}));
        points += count * command.tables().record("day_activity", task)["num"].asInt();
    }
    today.number("score") = points;
}

const Commands kCommands{{"getFReward", getFReward},
                         {"signIn", signIn},
                         {"getSignReward", getSignReward},
                         {"getLiveReward", getLiveReward},
                         {"fortuneCat", fortuneCat}};
const Hook kStartDay{Moment::BeforeCommand, startDay};
const Hook kCountTasks{Moment::AfterCommand, countTasks};
const Hook kReady{Moment::RoleMadeReady, makeReady};

}  // namespace
}  // namespace server
