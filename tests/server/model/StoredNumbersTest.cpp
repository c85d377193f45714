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

using StoredNumbersTest = RulesTest;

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

}  // namespace
}  // namespace server
