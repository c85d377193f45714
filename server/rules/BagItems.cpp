// What the item detail panel does: selling, buying a piece for an empty slot, and using an item.
#include <algorithm>

#include "server/Rules.h"
#include "server/StoredNumbers.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Supplies.h"

namespace server {
namespace {

// Each command changes the stored role and reports the change in its reply. Using an item takes it
// from the bag first, then lets its type, its key record or the members of its config choose one
// effect. Gift bags, locks and letters for a hero already aboard end in the same hand-over of a
// reward. VIP passes share the `vipTrial` state with the login hook, which puts the role's own
// level back once the trial has run out.
constexpr int kSecondsPerDay = 24 * 60 * 60;

void sell(Command& command) {
    const auto kind = static_cast<BagKind>(command.params().integer("type", ITEM_BAG, SHIP_BAG));
    Bag bag(command, kind);
    const Item sold = bag.remove(command.params().index("pos", bag.largestCapacity()));
    // Multiplied in 64 bits, as a price and a count that each fit an int may not fit together:
    // 50,000 times 50,000 is 2.5 billion, above the int limit. An item without a `sellPrice` earns
    // 0.
    const int earned = saturated(std::int64_t{sold.config()["sellPrice"].asInt()} * sold.count);
    Wallet(command).grant(Currency::Silver, earned);
    merge(command.reply(),
          object({{"itemID", sold.id()}, {"type", kind}, {"pos", sold.pos}, {"earnCoin", earned}}));
}

void shoppingEquip(Command& command) {
    Teammate teammate = Crew(command).get(command.params().text("pID"));
    const Item piece = Item::create(command, command.params().text("goodsID"));
    // Having a `coin` price is what marks a piece as for sale; both checks come before the charge,
    // so a refused purchase costs nothing.
    require(piece.isEquipment() && piece.config().isMember("coin"), "the piece is not for sale");
    require(!teammate.equipment(piece.type()), "the slot is taken");
    Wallet(command).charge(Currency::Silver, piece.config()["coin"].asInt());
    teammate.wear(piece);

    merge(command.reply(), teammate.toJson());
    // Read back from the slot after `wear`, which must have filled it, since the result is
    // dereferenced unchecked.
    command.reply()["equip"] = teammate.equipment(piece.type())->toJson();
    command.reply()["roleFightValue"] = Captain(command).fightValue();
}

void handOver(Command& command, const Reward& reward) {
    merge(command.reply(), object({{"rewardList", grant(command, reward).byKind},
                                   {"rewardCoin", reward.silver},
                                   {"rewardMoney", reward.gold}}));
}

/// A hero who is aboard already sends a soul instead.
void invite(Command& command, const Json::Value& letter) {
    const Json::Value& adventurers = command.tables().table("player");
    std::vector<std::string> heroes = adventurers.getMemberNames();
    // Leaves only the kinds whose quality equals the letter's. Those already aboard stay in the
    // draw, which is why the soul is needed below.
    std::erase_if(heroes,
                  [&](const auto& kind) { return adventurers[kind]["quality"] != letter["heroQuality"]; });
    const std::string kind = command.random().pick(heroes);

    Crew crew(command);
    if (crew.findKind(kind)) return handOver(command, {.items = {{adventurers[kind]["soul"].asString()}}});
    command.reply()["partner"] = crew.recruit(Teammate::roll(command, kind)).toJson();
    command.reply()["pList"] = toJsonArray(crew.all());
}

void unlock(Command& command, const Json::Value& lock) {
    command.reply()["useKey"].append(Bag(command).take(lock["keyID"].asString()).toJson());
    const Json::Value& prizes = lock["prizes"];
    // `Reward::fromList` reads a list, so the one prize drawn is wrapped in an array of its own.
    Json::Value prize(Json::arrayValue);
    prize.append(prizes[static_cast<Json::ArrayIndex>(command.random().index(prizes.size()))]);
    handOver(command, Reward::fromList(prize));
}

void eat(Command& command, const Json::Value& food) {
    Supplies supplies(command);
    // One `energyGet` feeds both food and endurance. A food may lack it or `powerGet`; the missing
    // one reads as 0.
    const int shipSupply = food["energyGet"].asInt();
    merge(command.reply(), object({{"powerGet", supplies.topUp(Currency::Power, food["powerGet"].asInt())},
                                   {"foodGet", supplies.topUp(Currency::Food, shipSupply)},
                                   {"enduGet", supplies.topUp(Currency::Endurance, shipSupply)}}));
    supplies.send();
}

/// A trial remembers the level to which the role returns.
void raiseVipLevel(Command& command, const Json::Value& pass) {
    Field<int> level = Ledger::lasting(command).number("vipLevel");
    const int offered = pass["vipLevel"].asInt();
    const int days = pass["effectDay"].asInt();
    Json::Value& trial = command.state()["vipTrial"];
    // During a trial the stored level is the trial's, so the own level comes from the trial
    // record: with own level 2 on a trial of 5, a further trial still returns to 2.
    const int ownLevel = trial.isNull() ? level.get() : trial["ownLevel"].asInt();
    if (days > 0) {
        trial = object(
            {{"ownLevel", ownLevel}, {"ends", Json::Int64{command.nowSeconds() + days * kSecondsPerDay}}});
    } else if (!trial.isNull()) {
        // A lasting pass used during a trial raises the level to return to: own 2, trial 5, pass 4
        // keeps 5 for now and leaves 4 afterwards.
        trial["ownLevel"] = std::max(ownLevel, offered);
    }
    level = std::max(level.get(), offered);
    merge(command.reply(), object({{"vipLevel", level}, {"effectDay", days}}));
}

void endVipTrial(Command& command) {
    // A copy through `get`, which adds no empty member to the state and outlives the removal
    // below.
    const Json::Value trial = command.state().get("vipTrial", {});
    if (trial.isNull() || secondsUntil(command, trial["ends"].asInt64()) > 0) return;
    Ledger::lasting(command)["vipLevel"] = trial["ownLevel"];
    command.state().removeMember("vipTrial");
    command.reply()["tmpVipDue"] = 1;
}

void addTries(Command& command, const char* counter, int count) {
    Ledger today = Ledger::today(command);
    today.number(counter) += count;
    today.send({counter});
}

void useProperty(Command& command) {
    Bag bag(command);
    // Held by value, as its type and ids are still needed after the item is taken from the bag.
    const Item item = bag.at(command.params().index("pos", bag.largestCapacity()));
    const Json::Value& config = item.config();
    require(config["level"].asInt() <= Captain(command).level(), "the role's level is too low");
    command.reply()["useItem"] = bag.take(item.id()).toJson();

    // The first match wins, so a config with several of these members has only the earliest
    // effect.
    if (item.type() == ItemType::GiftBag) {
        handOver(command, Reward::fromList(command.tables().record("gifts", item.resId())["itemList"]));
    } else if (command.tables().table("key").isMember(item.resId())) {
        unlock(command, command.tables().record("key", item.resId()));
    } else if (config.isMember("heroQuality")) {
        invite(command, config);
    } else if (config.isMember("powerGet") || config.isMember("energyGet")) {
        eat(command, config);
    } else if (config.isMember("vipLevel")) {
        raiseVipLevel(command, config);
    } else {
        require(item.resId() == "ZQ" || item.resId() == "TJ", "the item cannot be used from the bag");
        // `restArTimes` is the counter that `arenaPK` spends for each challenge.
        addTries(command, item.resId() == "ZQ" ? "robTimes" : "restArTimes", config["value"].asInt());
    }
}

const Commands kCommands{{"sell", sell}, {"shoppingEquip", shoppingEquip}, {"useProperty", useProperty}};
// A trial ends at a login, where the player is told so, and before anything reads the level.
const Hook kVipTrial{Moment::Login, endVipTrial, Hook::kFirst - 1};

}  // namespace
}  // namespace server
