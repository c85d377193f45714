// Something that a role earns, and the one way of handing it over.
#pragma once

#include <string>
#include <vector>

#include "server/Command.h"

namespace server {

struct Reward {
    struct Goods {
        std::string resId;
        int count = 1;
    };

    int silver = 0;
    int gold = 0;
    int prestige = 0;
    /// The player's; teammates and ships get theirs from the rule.
    int exp = 0;
    std::vector<Goods> items{};

    /// From a list as in gifts.json: "type" 0 is the item "resID", 1 silver and 2 gold, each with its
    /// "count".
    static Reward fromList(const Json::Value& list);

    /// Adds to the goods of the same kind, if there are any.
    void addItem(const std::string& resId, int count);
};

/// The items of a reward in the two shapes that replies use.
struct Granted {
    /// The stacks as they now stand: "goodsList", "itemList", "kitbagList".
    Json::Value stacks{Json::arrayValue};
    /// {"resID", "type", "count", "reward": stacks} for each kind: "itemRewardList", "rewardList".
    Json::Value byKind{Json::arrayValue};
    /// Whether anything was left behind.
    bool overflowed = false;
};

enum class WhenBagIsFull {
    Decline,     ///< End the command with "kitbagFull" 1.
    LeaveItems,  ///< Hand over the rest, as after a battle that cannot be taken back.
};

/// The new balances, and the level when there is experience, go into the reply by themselves.
Granted grant(Command& command, const Reward& reward, WhenBagIsFull whenFull = WhenBagIsFull::Decline);

}  // namespace server
