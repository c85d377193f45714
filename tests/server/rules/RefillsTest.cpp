/*
 * Buys power, ship supplies and arena fights and checks that each purchase charges the price
 * announced before it, fills what it should and counts towards the day's limit. Balances are set
 * through apply first, and login shows the prices and counters before and after.
 */
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using RefillsTest = RulesTest;

TEST_F(RefillsTest, PowerCostsWhatTheLoginSaidAndIsSoldOnceADayWithoutVip) {
    playBeginner();
    apply([](Command& command) { Wallet(command).set(Currency::Power, 3); });
    const Json::Value before = login();

    const Json::Value reply = send("energySupply", {{"type", "1"}});
    EXPECT_EQ(reply["powerA"], before["powerMaxA"]);
    EXPECT_EQ(reply["money"], before["money"].asInt() - before["supCostP"].asInt());
    EXPECT_EQ(reply["powerSupTimes"], 1);
    // The charge was the price from the earlier login, while the reply already names the dearer
    // next one.
    EXPECT_GT(reply["supCostP"], before["supCostP"]);

    EXPECT_EQ(send("energySupply", {{"type", "1"}})["fail"], 1);
    EXPECT_EQ(login()["money"], reply["money"]);
    // A day later the counter starts again, so this purchase is number 1 and not 2.
    wait(24 * kHour);
    EXPECT_EQ(send("energySupply", {{"type", "1"}})["powerSupTimes"], 1);
}

TEST_F(RefillsTest, ShipSuppliesFillFoodAndEnduranceForThoseWhoCanPay) {
    playBeginner();
    apply([](Command& command) {
        Wallet(command).set(Currency::Food, 0);
        Wallet(command).set(Currency::Endurance, 7);
        // Exactly one purchase's worth of gold, so the second request cannot pay.
        Wallet(command).set(Currency::Gold, Supplies(command).shipSupplyPrice());
    });
    EXPECT_EQ(send("energySupply", {{"type", "0"}})["foodSupTimes"], 1);
    EXPECT_NE(send("energySupply", {{"type", "0"}})["ackMsgFlag"], send("synchData")["ackMsgFlag"]);

    const Json::Value after = login();
    EXPECT_EQ(after["food"], kMaxShipSupply);
    EXPECT_EQ(after["endu"], kMaxShipSupply);
    EXPECT_EQ(after["money"], 0);
    EXPECT_EQ(after["foodSupTimes"], 1);
}

TEST_F(RefillsTest, EachArenaFightCostsMoreAndTooManyBuyNone) {
    playReadyRole();
    const Json::Value before = login();
    EXPECT_EQ(send("arenaSupply", {{"count", "1000"}})["fail"], 1);

    const Json::Value reply = send("arenaSupply", {{"count", "2"}});
    EXPECT_EQ(reply["arenaSupTimes"], 2);
    EXPECT_EQ(reply["restArTimes"], before["restArTimes"].asInt() + 2);
    // The first extra fight costs 10 gold and the second 20.
    EXPECT_EQ(reply["money"], before["money"].asInt() - 10 - 20);
}

}  // namespace
}  // namespace server
