// The VIP record: the way to the next levels, the recharge packages and the gift bags on offer.
#include "server/Rules.h"
#include "server/model/Ledger.h"

namespace server {
namespace {

constexpr char kFirstRechargeBag[] = "LB_first";
constexpr std::string_view kVipBagPrefix = "LB_vip";
/// The "isFirst" of a role that has opened the first-recharge bag.
constexpr int kFirstRewardCollected = 2;

enum RewardType { kItem = 0, kSilver = 1, kGold = 2 };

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
void sendProgress(Command& command) {
    const int recharged = Ledger::lasting(command).number("rechargedGold");
    const int levelCount = static_cast<int>(command.tables().table("vip_power").size());
    Json::Value& needs = command.reply()["nextNeed"] = Json::arrayValue;
    for (int level = 0; level < levelCount; ++level) {
        const int missing = command.tables().record("vip_power", level)["pay"].asInt() - recharged;
        if (missing > 0) {
            needs.append(missing);
        } else {
            command.reply()["actualLevel"] = level;
        }
    }
}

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
    if (lasting.number("isFirst") != kFirstRewardCollected) {
        reply["firstReward"] = contentsOf(command.tables(), kFirstRechargeBag);
    }
}

const Commands kCommands{{"vipInfo", vipInfo}};

}  // namespace
}  // namespace server
