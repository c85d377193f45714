/*
 * Checks the player's numbers in server replies and hands them to the player. Checks and takers
 * alike read through `count`, so a number that is missing or malformed stops the reply at
 * `net::need`, before the setter that would use it.
 */
#include "Classes/entity/ReplyValues.h"

#include "Classes/entity/Player.h"
#include "Classes/network/Reply.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

/// What any reply may overwrite.
constexpr const char* kWalletMembers[] = {"coin",   "money",     "prestige",    "powerA",
                                          "powerB", "foodMax",   "enduMax",     "endu",
                                          "food",   "powerMaxA", "keltraLCount"};

/// What the player starts from, beside the wallet that the login reply must hold.
constexpr const char* kLoginMembers[] = {
    "coin",       "money",      "prestige",   "powerA",      "food",        "endu",           "powerMaxA",
    "foodMax",    "enduMax",    "level",      "exp",         "maxExp",      "tUseCount",      "tMaxCount",
    "tNextMoney", "stUseCount", "stMaxCount", "stNextMoney", "friendCount", "friendMaxCount", "recoverTime"};

// Demands the member, so callers test `json::has` first where a reply may leave it out.
int count(const Json::Value& reply, const char* key) {
    return json::asInt(net::need(reply, key, net::Kind::Count));
}

}  // namespace

void checkWallet(const Json::Value& reply) {
    for (const char* key : kWalletMembers) {
        if (json::has(reply, key)) count(reply, key);
    }
}

// The login list leaves out "powerB" and "keltraLCount"; the wallet check looks at those two if
// the reply has them.
void checkLoginValues(const Json::Value& reply) {
    for (const char* key : kLoginMembers) count(reply, key);
    checkWallet(reply);
}

void takeFightValue(const Json::Value& reply) {
    if (json::has(reply, "roleFightValue")) thePlayer().setRoleFightValue(count(reply, "roleFightValue"));
}

void takeLevel(const Json::Value& reply) {
    if (!json::has(reply, "level")) return;
    // All three are read before the setter runs: a reply with "level" but without "maxExp" is
    // refused while the player's level is still the old one.
    const int level = count(reply, "level");
    const int exp = count(reply, "exp");
    const int maxExp = count(reply, "maxExp");
    thePlayer().setLevelNum(level, exp, maxExp);
}
