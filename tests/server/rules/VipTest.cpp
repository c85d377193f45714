/*
 * Sends commands to a local game server and checks the VIP record, the crediting of payments and
 * the test command that sets a wallet. Each test starts with playBeginner(), changes the role's
 * state through apply() or send(), and then reads the result from a later reply. State carries
 * over between the calls of one test, so their order matters.
 */
#include <memory>

#include "engine/io/Files.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "server/rules/Vip.h"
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
    // Level 1 is reached at 100 gold and 200 more are needed, so level 2 begins at 300.
    EXPECT_EQ(reply["nextNeed"][0], 200);
    EXPECT_EQ(reply["nextNeed"].size(), 8u);
    EXPECT_EQ(reply["pfList"][0]["original"], 60);
    // LB_vip1 was marked as bought above, so the list must open with a later bag.
    EXPECT_EQ(reply["gbList"][0]["giftbagID"], "LB_vip3");
    EXPECT_EQ(reply["gbList"][0]["vipLevel"], 3);
    for (const Json::Value& reward : reply["firstReward"]) EXPECT_NE(reward["name"].asString(), "");
    EXPECT_EQ(reply["firstReward"].size(), 4u);
}

TEST_F(VipTest, APaymentIsCreditedWithTheLevelItReachesAndDoublesTheFirstReward) {
    playBeginner();
    const Json::Value credited = apply([](Command& command) { creditRecharge(command, 30); });
    const std::vector<Json::Value> credits = events(credited, SVREVT_RECHARGE);
    ASSERT_EQ(credits.size(), 1u);
    const Json::Value& bean = credits.front()["bean"];
    // A payment of 30 counts as 300 gold, which lifts the role from level 0 to 2 and leaves 700 to
    // the next level, at 1000.
    EXPECT_EQ(bean["rechargeMoney"], 300);
    EXPECT_EQ(bean["lastVipLevel"], 0);
    EXPECT_EQ(bean["vipLevel"], 2);
    EXPECT_EQ(bean["actualLevel"], 2);
    EXPECT_EQ(bean["nextNeed"][0], 700);
    const Json::Value reply = send("vipInfo");
    EXPECT_EQ(reply["isFirst"], 1);
    // The event went out with the reply of apply() and must not be delivered a second time.
    EXPECT_TRUE(events(reply, SVREVT_RECHARGE).empty());

    // Read before the claim, so that the check measures only what the bag adds: the 300 gold of
    // the payment once more.
    int gold = 0;
    apply([&](Command& command) { gold = Wallet(command).balance(Currency::Gold); });
    EXPECT_EQ(send("shopping", {{"goodsID", "LB_first"}, {"count", "1"}})["money"], gold + 300);

    // After the reward only the level moves.
    apply([](Command& command) { creditRecharge(command, 68); });
    // isFirst was 1 while the reward was waiting. Claiming it makes it 2, and a further payment
    // must not set it back.
    EXPECT_EQ(login()["isFirst"], 2);
}

TEST_F(VipTest, TheTestTopUpChangesNoWalletUnlessTheServerIsSwitchedToAllowIt) {
    playBeginner();
    protocol::ParamMap wallet{{"id", "setWallet"}, {"coin", "1"}, {"money", "99999"}, {"prestige", "1"}};
    EXPECT_EQ(send("setWallet", wallet)["ackMsgFlag"], protocol::ACK_NOT_ALLOWED);
    EXPECT_EQ(login()["money"], 50);

    // The switch belongs to the server that was started with it, not to those started before or after.
    auto testServer = std::make_unique<LocalServer>(
        ServerOptions{.dataFolder = engine::files::fullPath("datas"), .seed = 1, .walletTopUps = true});
    const std::string tester = testServer->ensureRole(REALM_FRESH, "tester", "token");
    EXPECT_EQ(testServer->execute(tester, wallet)["money"], 99999);
    EXPECT_EQ(send("setWallet", wallet)["ackMsgFlag"], protocol::ACK_NOT_ALLOWED);
    // Starting a server without the switch must not turn it off for testServer, as a setting
    // shared by the process would.
    const LocalServer later({.dataFolder = engine::files::fullPath("datas"), .seed = 1});
    EXPECT_EQ(testServer->execute(tester, wallet)["money"], 99999);
    EXPECT_EQ(login()["money"], 50);
}

}  // namespace
}  // namespace server
