/*
 * Gathers what a role earns and pays it out. Currencies and experience go first, then the goods,
 * one kind at a time, into the bag that holds that kind.
 */
#include "server/model/Reward.h"

#include <algorithm>

#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Document.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

enum EntryType { ENTRY_ITEM = 0, ENTRY_SILVER = 1, ENTRY_GOLD = 2 };

}  // namespace

Reward Reward::fromList(const Json::Value& list) {
    Reward reward;
    for (const Json::Value& entry : list) {
        const int count = entry["count"].asInt();
        // Entries of the same currency add up, and one of any other type adds nothing.
        switch (entry["type"].asInt()) {
            case ENTRY_ITEM: reward.addItem(entry["resID"].asString(), count); break;
            case ENTRY_SILVER: reward.silver += count; break;
            case ENTRY_GOLD: reward.gold += count; break;
        }
    }
    return reward;
}

void Reward::addItem(const std::string& resId, int count) {
    // Merging matters to grant, which asks for room by kind: entries of 3 and 4 become one of 7.
    const auto same = std::ranges::find(items, resId, &Goods::resId);
    if (same == items.end()) {
        items.push_back({resId, count});
    } else {
        same->count += count;
    }
}

Granted grant(Command& command, const Reward& reward, WhenBagIsFull whenFull) {
    Wallet wallet(command);
    wallet.grant(Currency::Silver, reward.silver);
    wallet.grant(Currency::Gold, reward.gold);
    wallet.grant(Currency::Prestige, reward.prestige);
    if (reward.exp > 0) Captain(command).gainExp(reward.exp);

    Granted granted;
    for (const auto& [resId, count] : reward.items) {
        Bag bag = Bag::holding(command, resId);
        // A kind that does not fit whole is left behind whole, and later kinds are still tried.
        // Under Decline the goods go straight to the bag.
        if (whenFull == WhenBagIsFull::LeaveItems && !bag.hasRoomFor(resId, count)) {
            granted.overflowed = true;
            continue;
        }
        const Json::Value stacks = toJsonArray(bag.add(resId, count));
        for (const Json::Value& stack : stacks) granted.stacks.append(stack);
        // "count" is the amount earned, while the stacks show their new totals.
        granted.byKind.append(
            object({{"resID", resId}, {"type", stacks[0]["type"]}, {"count", count}, {"reward", stacks}}));
    }
    return granted;
}

}  // namespace server
