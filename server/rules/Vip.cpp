// The VIP record: the way to the next levels, the recharge packages and the gift bags on offer.
#include "server/rules/Vip.h"
#include "server/StoredNumbers.h"

#include <algorithm>

#include "server/Rules.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

constexpr char kFirstRechargeBag[] = "LB_first";
// The first-recharge bag's id lacks this prefix, so bagsOnOffer() passes over it and vipInfo()
// sends it separately.
constexpr std::string_view kVipBagPrefix = "LB_vip";
/// The "isFirst" of a role that has recharged once, and of one that has opened the first-recharge bag.
constexpr int kFirstRewardWaiting = 1;
// Final for creditRecharge(): a later payment does not set the flag back to waiting.
constexpr int kFirstRewardCollected = 2;
/// Gold for a yuan that no package names.
constexpr int kGoldPerYuan = 10;
// The upper bound of each amount that setWallet() accepts; the lower one is 0.
constexpr int kLargestWallet = 100'000'000;

enum RewardType { kItem = 0, kSilver = 1, kGold = 2 };

// The rewards of a bag, each with a display name added. The list is a copy, so the names never get
// into the shared table. An item's name comes from its "item_config" row, while silver and gold
// have fixed ones; a reward of another type goes out without an added name.
Json::Value contentsOf(const Tables& tables, const std::string& bagId) {
    Json::Value rewards = tables.record("gifts", bagId)["itemList"];
    for (Json::Value& reward : rewards) {
        switch (reward["type"].asInt()) {
            case kItem:
                reward["name"] = tables.record("item_config", reward["resID"].asString())["name"];
                break;
            case kSilver: reward["name"] = "Silver"; break;
            case kGold: reward["name"] = "Gold"; break;
        }
    }
    return rewards;
}

/// The level that the recharges have reached, and the gold that each level above it still needs.
void progressInto(Command& command, Json::Value& into) {
    // Callers that add to "rechargedGold" must do so before this call, since the total is read
    // here.
    const int recharged = Ledger::lasting(command).number("rechargedGold");
    const int levelCount = static_cast<int>(command.tables().table("vip_power").size());
    Json::Value& needs = into["nextNeed"] = Json::arrayValue;
    into["actualLevel"] = 0;
    for (int level = 0; level < levelCount; ++level) {
        // Widened to 64 bits before the subtraction. With "pay" values of 0, 100 and 500 and 100
        // gold recharged, the differences are 0, 0 and 400: "actualLevel" ends as 1 and "nextNeed"
        // as [400].
        const std::int64_t missing =
            std::int64_t{command.tables().record("vip_power", level)["pay"].asInt()} - recharged;
        if (missing > 0) {
            needs.append(saturated(missing));
        } else {
            // The last level reached wins, which relies on "pay" rising from row to row.
            into["actualLevel"] = level;
        }
    }
}

void sendProgress(Command& command) {
    progressInto(command, command.reply());
}

// Lists the VIP bags not bought yet, whatever the role's level: "vipLevel" only tells the client
// which level a bag needs. Prices come from the bag's "item_config" row and contents from its
// "gifts" row, so a bag needs both.
Json::Value bagsOnOffer(Command& command) {
    const Json::Value& bought = Ledger::lasting(command)["boughtVipBags"];
    Json::Value bags(Json::arrayValue);
    for (const std::string& id : command.tables().table("gifts").getMemberNames()) {
        if (!id.starts_with(kVipBagPrefix) || contains(bought, id)) continue;
        const Json::Value& item = command.tables().record("item_config", id);
        bags.append(object({{"giftbagID", id},
                            {"vipLevel", item["needVip"]},
                            {"original", item["original"]},
                            {"price", item["money"]},
                            {"itemList", contentsOf(command.tables(), id)}}));
    }
    return bags;
}

void vipInfo(Command& command) {
    Ledger lasting = Ledger::lasting(command);
    lasting.send({"vipLevel", "isFirst"});
    sendProgress(command);

    Json::Value& reply = command.reply();
    reply["vipTimeLimit"] = 0;
    for (const Json::Value& package : command.tables().table("recharge")) reply["pfList"].append(package);
    reply["gbList"] = bagsOnOffer(command);
    reply["frID"] = kFirstRechargeBag;
    // The contents are sent while the bag can still be opened, including before the first payment;
    // once it is collected, "firstReward" is left out.
    if (lasting.number("isFirst") != kFirstRewardCollected) {
        reply["firstReward"] = contentsOf(command.tables(), kFirstRechargeBag);
    }
}

// The first package whose "RMB" equals the payment sets the gold. Any other sum goes by the flat
// rate, so 7 yuan without a package give 70 gold.
int goldFor(const Tables& tables, int yuan) {
    for (const Json::Value& package : tables.table("recharge")) {
        if (package["RMB"].asInt() == yuan) return package["original"].asInt();
    }
    return yuan * kGoldPerYuan;
}

/// The client's test top-up sets the wallet to what it asks, so it is only answered where that is wanted.
void setWallet(Command& command) {
    // Comes before any parameter is read or balance touched, so a refused top-up leaves the wallet
    // alone.
    if (!command.walletTopUpsAllowed()) refuse(protocol::ACK_NOT_ALLOWED, "wallet top-ups are switched off");
    Wallet wallet(command);
    wallet.set(Currency::Silver, command.params().integer("coin", 0, kLargestWallet));
    wallet.set(Currency::Gold, command.params().integer("money", 0, kLargestWallet));
    wallet.set(Currency::Prestige, command.params().integer("prestige", 0, kLargestWallet));
    wallet.sendAll();
}

const Commands kCommands{{"vipInfo", vipInfo}, {"setWallet", setWallet}};

}  // namespace

// The gold is granted and added to the totals first, then the VIP level is worked out from the new
// total, and the event goes out last with the levels before and after.
void creditRecharge(Command& command, int yuan) {
    require(yuan > 0, "a payment is of one yuan or more");
    const int gold = goldFor(command.tables(), yuan);
    Ledger lasting = Ledger::lasting(command);
    Wallet(command).grant(Currency::Gold, gold);
    lasting.number("rechargedGold") += gold;
    lasting.number("cumulatePayMoney") += gold;

    Field<int> isFirst = lasting.number("isFirst");
    // Until the bag is collected, each payment adds its gold to "firstRechargeGold": payments of
    // 60 and 300 gold leave 360 there. Afterwards the sum stays fixed.
    if (isFirst != kFirstRewardCollected) {
        isFirst = kFirstRewardWaiting;
        Field<int>(command.state()["firstRechargeGold"]) += gold;
    }

    Json::Value bean = object({{"rechargeMoney", gold}});
    progressInto(command, bean);
    Field<int> level = lasting.number("vipLevel");
    // Has to be read before the level is raised below, or the client could not tell that it rose.
    bean["lastVipLevel"] = level.get();
    // A trial level stays until it ends; the level bought comes after it.
    Json::Value& trial = command.state()["vipTrial"];
    const int reached = bean["actualLevel"].asInt();
    // During a trial only "ownLevel" moves, so the event carries the same "vipLevel" as
    // "lastVipLevel".
    if (trial.isObject()) {
        trial["ownLevel"] = std::max(trial["ownLevel"].asInt(), reached);
    } else {
        // The larger of the two, so a payment never lowers a level: a role at 3 whose recharges
        // reach only 2 stays at 3.
        level = std::max(level.get(), reached);
    }
    bean["vipLevel"] = level.get();
    command.push(SVREVT_RECHARGE, object({{"bean", bean}}));
}

}  // namespace server
