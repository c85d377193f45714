#include "server/model/Ledger.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using VipTest = RulesTest;

TEST_F(VipTest, TheRecordCountsFromTheRechargedGoldAndLeavesOutBoughtBags) {
    playBeginner();
    apply([](Command& command) {
        Ledger::lasting(command)["rechargedGold"] = 100;
        Ledger::lasting(command)["boughtVipBags"].append("LB_vip1");
    });
    const Json::Value reply = send("vipInfo");
    EXPECT_EQ(reply["actualLevel"], 1);
    EXPECT_EQ(reply["nextNeed"][0], 200);
    EXPECT_EQ(reply["nextNeed"].size(), 8u);
    EXPECT_EQ(reply["pfList"][0]["original"], 60);
    EXPECT_EQ(reply["gbList"][0]["giftbagID"], "LB_vip3");
    EXPECT_EQ(reply["gbList"][0]["vipLevel"], 3);
    for (const Json::Value& reward : reply["firstReward"]) EXPECT_NE(reward["name"].asString(), "");
    EXPECT_EQ(reply["firstReward"].size(), 4u);
}

}  // namespace
}  // namespace server
