// Paying tasks out, and the bounty board.
#include "server/Rules.h"
#include "server/StoredNumbers.h"
#include "server/model/Bag.h"
#include "server/model/BountyBoard.h"
#include "server/model/Captain.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

// Gold for renewing the bounty board once the day's free refreshes are used up.
constexpr int kRefreshPrice = 10;
// The n-th quick completion of a day costs n times this: 30 gold, then 60, then 90.
constexpr int kQuickPriceStep = 30;
constexpr int kCompletionPriceStep = 20;
constexpr char kCollectItems[] = "quest_type_03";
/// The tutorial's first task, whose reward is the role's own ship in place of the loaned one.
constexpr char kMaidenVoyage[] = "quest_yd_01";

// "type" of rewardTaskInfo.
enum OfferRequest { kFetchOffer = 0, kRenewOffer = 1 };
enum BountyRequest { kAccept = 0, kGiveUp = 1 };
/// "reward" in vip_power.
enum QuickCompletion { kQuickForbidden = 0, kQuickForGold = 1 };

// Reads the fixed amounts from the task's own record. For a bounty, the captain's level then picks
// a row of the "task" table and the bounty's level a column in it.
Reward rewardOf(Command& command, const Json::Value& task) {
    Reward reward{.silver = task["coin"].asInt(),
                  .gold = task["money"].asInt(),
                  .prestige = task["renown"].asInt(),
                  .exp = task["exp"].asInt()};
    if (task["type"].asInt() == TASK_BOUNTY) {
        const Json::Value& amounts =
            command.tables().record("task", Captain(command).level())[task["level"].asString()];
        // Exp replaces the record's amount, while prestige is added to it: a record with 5 renown
        // and a table entry of [200, 10] give 200 exp and 15 prestige.
        reward.exp = amounts[0].asInt();
        reward.prestige += amounts[1].asInt();
    }
    for (const std::string number : {"1", "2"}) {
        const int count = task["itemNum" + number].asInt();
        if (count > 0) reward.addItem(task["itemId" + number].asString(), count);
    }
    return reward;
}

/// Takes what the player still has of the items that the task asked for.
void handInItems(Command& command, const Json::Value& task) {
    if (task["targetType"].asString() != kCollectItems) return;
    const std::string resId = task["targetId"].asString();
    Bag bag = Bag::holding(command, resId);
    // Having fewer items than asked for is no error here: with 5 needed and 3 left, 3 are taken,
    // and with none left the reply gets no entry.
    const int count = std::min(bag.count(resId), task["needNum"].asInt());
    if (count > 0) command.reply()["collectItemList"].append(bag.take(resId, count).toJson());
}

// Adds the ocean to the role's lasting list at most once. The reply names it only when it is new,
// so a task without an ocean, or with a known one, leaves both untouched.
void openOcean(Command& command, const std::string& ocean) {
    Json::Value& oceans = Ledger::lasting(command)["bestOcean"];
    if (ocean.empty() || contains(oceans, ocean)) return;
    oceans.append(ocean);
    command.reply()["bestOcean"] = ocean;
}

/// The client drops the first ship of its dock on this reward, having added the pushed one before.
void replaceLoanedShip(Command& command) {
    const Json::Value& own = command.tables().record("role_start", "tutorial")["ownShip"];
    Fleet fleet(command);
    const std::vector<Ship> loaned = fleet.all();
    if (loaned.empty()) return;
    fleet.scrap(loaned.front().id());
    const Ship ship = fleet.build(own["type"].asInt(), own["name"].asString());
    fleet.use(ship);
    command.push("newShip", ship.toJson());
}

// A bounty uses up one of the day's completions here, on being paid out, not when it is accepted.
// Other tasks are finished before the due ones are given.
void retire(Command& command, const std::string& id, const Json::Value& task) {
    Tasks tasks(command);
    if (task["type"].asInt() == TASK_BOUNTY) {
        Ledger::today(command).spend("rtComplete");
        tasks.drop(id);
        BountyBoard(command).markDone(id);
        reportDeed(command, Deed::CompleteBounty);
    } else {
        tasks.finish(id);
        tasks.giveDue();
    }
}

// The shared end of completeTask and quickComplete. It does not check that the task is complete,
// so callers decide whether it may be paid.
void payOut(Command& command, const std::string& id) {
    const Json::Value& task = command.tables().record("task", id);
    // Worked out before any exp is handed out, because a bounty's amounts depend on the captain's
    // level.
    const Reward reward = rewardOf(command, task);
    Json::Value& reply = command.reply();
    reply["taskID"] = id;
    reply["kitbagList"] = grant(command, reward).stacks;
    // After the grant, since the client adds the new items before it empties the cells of these.
    handInItems(command, task);
    reply["pList"] = Formation(command).gainExp(reward.exp);
    // Runs before the loaned ship is replaced, so the exp goes to the ship in use until then.
    // Without such a ship, or with no shipExp, the reply has no "sList" entry from here.
    if (std::optional<Ship> ship = Fleet(command).inUse(); ship && task["shipExp"].asInt() > 0) {
        reply["sList"].append(ship->gainExp(task["shipExp"].asInt()));
    }
    openOcean(command, task["ocean"].asString());
    if (id == kMaidenVoyage) replaceLoanedShip(command);
    retire(command, id, task);
}

void completeTask(Command& command) {
    const std::string& id = command.params().text("taskID");
    require(Tasks(command).isComplete(id), "the task " + id + " is not complete");
    payOut(command, id);
}

std::string runningBounty(Command& command) {
    const std::optional<std::string> id = BountyBoard(command).accepted();
    require(id.has_value(), "no bounty has been accepted");
    return *id;
}

// Pays out the accepted bounty without asking whether it is complete. A power other than the two
// named values passes without a charge, but still raises the day's count.
void quickComplete(Command& command) {
    const int power = Captain(command).vipPower("reward");
    if (power == kQuickForbidden) decline("fail", 1);
    Ledger today = Ledger::today(command);
    today.number("quickComplete") += 1;
    if (power == kQuickForGold) {
        // The count is already raised, so the first completion costs 30 and not 0. The product is
        // formed in 64 bits and then saturated, so a large count cannot overflow int.
        Wallet(command).charge(Currency::Gold,
                               saturated(std::int64_t{today.number("quickComplete")} * kQuickPriceStep));
    }
    today.send({"quickComplete"});
    payOut(command, runningBounty(command));
}

void acceptRewardTask(Command& command) {
    if (command.params().integer("type", kAccept, kGiveUp) == kGiveUp) {
        const std::string id = runningBounty(command);
        Tasks(command).drop(id);
        command.reply()["taskID"] = id;
    } else {
        // "rtComplete" holds the completions still left today, not those done. Accepting only
        // checks it, so giving a bounty up costs none.
        require(Ledger::today(command).number("rtComplete") > 0, "no bounty is left for today");
        const int slot = command.params().integer("taskNum", 0, BountyBoard::kSlots - 1);
        command.reply()["taskID"] = BountyBoard(command).accept(slot);
    }
}

void rewardTaskInfo(Command& command) {
    Field<int> freeRefreshes = Ledger::today(command).number("rtfreeRefresh");
    const bool renew = command.params().integer("type", kFetchOffer, kRenewOffer) == kRenewOffer;
    if (renew && freeRefreshes > 0) {
        freeRefreshes -= 1;
    } else if (renew) {
        Wallet(command).charge(Currency::Gold, kRefreshPrice);
    }

    BountyBoard board(command);
    // A board whose time has run out is renewed on a plain fetch too, without using a free refresh
    // or gold. The reply is built afterwards and so shows the new offers and time.
    if (renew || board.secondsLeft() == 0) board.renew();
    merge(command.reply(), object({{"taskList", board.toJson()},
                                   {"refreshTime", board.secondsLeft()},
                                   {"freeRefreshTimes", freeRefreshes}}));
}

void rewardTaskAcceptSupply(Command& command) {
    const int count = command.params().count("count");
    Ledger today = Ledger::today(command);
    Field<int> bought = today.number("rtSupTimes");
    // The limit covers the whole day: with a "rewardNum" of 5 and 3 already bought, a count of 3
    // is declined and 2 is accepted.
    if (count > Captain(command).vipPower("rewardNum") - bought) decline("fail", 1);
    for (int i = 0; i < count; ++i) {
        bought += 1;
        // Each completion is priced by its own place in the day: after 1 bought earlier, 2 more
        // cost 40 + 60 = 100 gold.
        Wallet(command).charge(Currency::Gold, bought * kCompletionPriceStep);
    }
    // Raises the same counter that accepting a bounty checks and paying one out spends.
    today.number("rtComplete") += count;
    today.send({"rtSupTimes", "rtComplete"});
}

const Commands kCommands{{"completeTask", completeTask},
                         {"quickComplete", quickComplete},
                         {"acceptRewardTask", acceptRewardTask},
                         {"rewardTaskInfo", rewardTaskInfo},
                         {"rewardTaskAcceptSupply", rewardTaskAcceptSupply}};

}  // namespace
}  // namespace server
