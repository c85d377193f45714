// Numbers of a role's record at the ends of an int, where a gate that takes every count that an int holds
// lets them through: what is worked out from them stays a number of its type, and the sanitizer checks that
// none of it is undefined on the way.
#include <functional>
#include <limits>

#include "protocol/ArenaAward.h"
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

/// The fixture's requests, for the tables of cases.
class StoredNumbersTest : public RulesTest {
public:
    using RulesTest::apply;
    using RulesTest::login;
    using RulesTest::send;
};

constexpr int kLargest = std::numeric_limits<int>::max();

const struct Case {
    const char* what;
    std::function<void(Command&)> run;
} kCases[] = {
    {"a counter of the day at the largest number, counted once more",
     [](Command& command) {
         Field<int> robs = Ledger::today(command).number("robTimes");
         robs = kLargest;
         robs += 1;
         EXPECT_EQ(robs.get(), kLargest);
     }},
    {"supplies that recover since a period begun long before the epoch",
     [](Command& command) {
         command.state()["recovery"]["recoverTime"] = Json::Int64{std::numeric_limits<std::int64_t>::min()};
         Supplies(command).recover();
         Supplies(command).send();
         EXPECT_GE(Wallet(command).balance(Currency::Power), 0);
         EXPECT_GE(command.reply()["recoverTime"].asInt(), 0);
     }},
    {"a stack of the largest count that is given more",
     [](Command& command) {
         const Item stack = Bag(command).add("PYS").front();
         command.state()["itemBag"][std::to_string(stack.pos)]["count"] = kLargest;
         Bag(command).add("PYS");
         EXPECT_EQ(Bag(command).count("PYS"), kLargest);
     }},
    {"a teammate whose rank and skills stand at the largest levels",
     [](Command& command) {
         Teammate teammate = Crew(command).all().front();
         teammate.rankUps = kLargest;
         teammate.stuntLevel = kLargest;
         teammate.sailingSkillLevel = kLargest;
         const Json::Value shown = teammate.toJson();
         for (const char* key : {"sStr", "upsStr", "nUpsStr", "aStNV", "fValue"})
             EXPECT_GT(shown[key].asInt(), 0) << key;
     }},
    {"an id made after the largest count of ids made",
     [](Command& command) {
         command.state()["idsMade"] = kLargest;
         EXPECT_EQ(newId(command), command.role().id + std::to_string(std::int64_t{kLargest} + 100'000));
     }},
    {"the arena's award for a rank above the top",
     [](Command&) {
         EXPECT_EQ(protocol::arenaPrestige(100, std::numeric_limits<int>::min()),
                   protocol::arenaPrestige(100, 1));
     }},
};

TEST_F(StoredNumbersTest, WhatIsWorkedOutFromTheLargestStoredNumbersStaysANumberOfItsType) {
    playReadyRole();
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.what);
        const Json::Value reply = apply(each.run);
        EXPECT_NE(reply["ackMsgFlag"], protocol::ACK_SERVER_FAULT) << reply["reason"];
    }
}

/// Commands that count on from a stored counter at the largest number: the price, the allowance and the
/// windows that they work out stay numbers of their type.
const struct CommandCase {
    const char* what;
    /// Brings the role to where the command can run, sets the counter and sends the command; then checks
    /// its outcome.
    std::function<Json::Value(StoredNumbersTest&)> send;
    std::function<void(StoredNumbersTest&, const Json::Value& reply, int goldBefore)> check;
} kCommandCases[] = {
    {"a bounty completed for gold after the largest count of quick completions",
     [](StoredNumbersTest& test) {
         test.apply([](Command& command) { Ledger::lasting(command)["vipLevel"] = 3; });
         test.send("rewardTaskInfo", {{"type", "0"}});
         test.send("acceptRewardTask", {{"type", "0"}, {"taskNum", "2"}});
         test.apply([](Command& command) { Ledger::today(command)["quickComplete"] = kLargest; });
         return test.send("quickComplete");
     },
     [](StoredNumbersTest& test, const Json::Value&, int goldBefore) {
         EXPECT_LE(test.login()["money"].asInt(), goldBefore) << "the price is no gift";
     }},
    {"robbing times bought beside the largest count bought",
     [](StoredNumbersTest& test) {
         test.apply([](Command& command) { Ledger::today(command)["robSupTimes"] = kLargest; });
         return test.send("robSupply", {{"count", "1"}});
     },
     [](StoredNumbersTest&, const Json::Value& reply, int) { EXPECT_EQ(reply["fail"], 1); }},
    {"a trade level risen beside the largest count of shop windows",
     [](StoredNumbersTest& test) {
         const Json::Value offer = test.send("shipShopInfo", {{"type", "0"}})["seInfo"][0];
         test.apply([](Command& command) {
             Ledger::lasting(command)["shopWindowCount"] = kLargest;
             command.state()["shipShop"]["volume"] = 1'000'000;
             Wallet(command).grant(Currency::Prestige, 10'000);
         });
         return test.send("shopping", {{"goodsID", offer["itemID"].asString()},
                                       {"shopItemID", offer["shopItemID"].asString()},
                                       {"count", "1"}});
     },
     [](StoredNumbersTest& test, const Json::Value& reply, int) {
         const Json::Value shop = test.send("shipShopInfo", {{"type", "0"}});
         EXPECT_EQ(shop["tradeLevel"], 5) << "the trade has risen: " << reply;
         EXPECT_EQ(shop["shopWindowCount"], test.login()["shopWindowLimit"]);
     }},
    {"a wash of a teammate cultivated to the largest number",
     [](StoredNumbersTest& test) {
         std::string id;
         test.apply([&](Command& command) {
             Teammate teammate = Crew(command).all().front();
             id = teammate.id();
             teammate.cultivatedHp = kLargest;
         });
         return test.send("washQuality", {{"pID", id}, {"type", "0"}});
     },
     [](StoredNumbersTest&, const Json::Value& reply, int) { EXPECT_LT(reply["hpAdd"].asInt(), 0); }},
    {"a wash accepted whose offer adds the largest number",
     [](StoredNumbersTest& test) {
         test.apply([](Command& command) {
             Teammate teammate = Crew(command).all().front();
             teammate.cultivatedHp = 1;
             command.state()["washOffer"] = object({{"pID", teammate.id()}, {"hpAdd", kLargest}});
         });
         return test.send("washConfir");
     },
     [](StoredNumbersTest& test, const Json::Value&, int) {
         test.apply([](Command& command) {
             const Teammate teammate = Crew(command).all().front();
             EXPECT_EQ(teammate.cultivatedHp.get(), teammate.cultivationLimit().hp);
         });
     }},
    {"the arena's opponents of a role ranked at the largest number",
     [](StoredNumbersTest& test) {
         test.apply([](Command& command) { Ledger::lasting(command)["rank"] = kLargest; });
         return test.send("arenaFind");
     },
     [](StoredNumbersTest&, const Json::Value& reply, int) { EXPECT_TRUE(reply["roleList"].empty()); }},
    {"the merchant's offers at a trade level of the largest number",
     [](StoredNumbersTest& test) {
         test.apply([](Command& command) { Ledger::lasting(command)["shopTradeLevel"] = kLargest; });
         return test.send("shipShopInfo", {{"type", "0"}});
     },
     [](StoredNumbersTest&, const Json::Value& reply, int) {
         EXPECT_GT(reply["tradeVolumeMax"].asInt(), 0);
     }},
};

TEST_F(StoredNumbersTest, ACommandThatCountsOnFromTheLargestStoredNumberStaysWithinItsType) {
    for (const CommandCase& each : kCommandCases) {
        SCOPED_TRACE(each.what);
        playReadyRole();
        const int gold = login()["money"].asInt();
        const Json::Value reply = each.send(*this);
        EXPECT_NE(reply["ackMsgFlag"], protocol::ACK_SERVER_FAULT) << reply["reason"];
        each.check(*this, reply, gold);
    }
}

}  // namespace
}  // namespace server
