/*
 * Checks the places where a role spends money: the item shop, VIP and festival bags, ship looks,
 * the merchant's changing stock, and buying back what was sold. The tests set up a condition
 * directly through apply, send the purchase as a client would, and compare the reply with the
 * stored balance and bags. Refusals come in two forms that the tests keep apart: an
 * acknowledgement code other than ACK_OK, and a fail field in the reply. Many steps depend on
 * earlier ones, because a bag or offer can be bought once and each restock replaces the offers.
 */
#include <limits>
#include <set>

#include "server/StoredNumbers.h"
#include "server/model/Bag.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class ShopsTest : public RulesTest {
protected:
    // Returns the code itself, since the tests tell one reason for refusal from another, such as
    // too little money from goods not on sale.
    static int ack(const Json::Value& reply) { return reply["ackMsgFlag"].asInt(); }

    // Parameters travel as text, so the count is turned into a string.
    Json::Value buy(const std::string& goodsId, int count = 1) {
        return send("shopping", {{"goodsID", goodsId}, {"count", std::to_string(count)}});
    }

    // Adds up the general bag and the ship bag, so a test need not know which of them an item goes
    // to.
    int owned(const std::string& itemId) {
        int count = 0;
        apply([&](Command& command) {
            count = Bag(command).count(itemId) + Bag(command, SHIP_BAG).count(itemId);
        });
        return count;
    }

    int balance(Currency currency) {
        int amount = 0;
        apply([&](Command& command) { amount = Wallet(command).balance(currency); });
        return amount;
    }
};

TEST_F(ShopsTest, GoodsCostWhatTheItemTablePricesAndOnlyWhatTheShopSells) {
    playBeginner();
    const int silver = balance(Currency::Silver);
    const Json::Value reply = buy("jswq_01", 2);
    ASSERT_EQ(ack(reply), protocol::ACK_OK) << reply["reason"];
    // At 200 silver each, two pieces cost 400, and the reply's coin is the balance after paying.
    EXPECT_EQ(reply["coin"], silver - 2 * 200);
    EXPECT_EQ(reply["goodsList"].size(), 2u);  // each piece of equipment has a cell of its own

    // One hundred pieces would cost 20000, more than the beginner has left. This and the next
    // three attempts must take nothing, which the last check of the balance confirms.
    EXPECT_EQ(ack(buy("jswq_01", 100)), protocol::ACK_CANNOT_AFFORD);
    EXPECT_EQ(ack(buy("jswq_03")), protocol::ACK_NOT_ALLOWED);  // not in the shop
    EXPECT_EQ(ack(buy("jswq_02")), protocol::ACK_NOT_ALLOWED);  // above the role's level
    EXPECT_EQ(ack(buy("jswq_01", 0)), protocol::ACK_BAD_PARAMETER);
    EXPECT_EQ(balance(Currency::Silver), silver - 2 * 200);
}

TEST_F(ShopsTest, AVipBagIsSoldOnceFromItsLevel) {
    playReadyRole();  // VIP 5
    const int gold = balance(Currency::Gold);
    struct Case {
        const char* bag;
        int fail;
        int ack;
    };
    // The order matters: the second LB_vip3 is refused only because the first was sold. A bag
    // above the role's VIP level is acknowledged but marked with fail, while one already bought is
    // refused by its code.
    for (const Case& c : {Case{"LB_vip3", 0, protocol::ACK_OK}, Case{"LB_vip3", 0, protocol::ACK_NOT_ALLOWED},
                          Case{"LB_vip7", 1, protocol::ACK_OK}}) {
        const Json::Value reply = buy(c.bag);
        EXPECT_EQ(ack(reply), c.ack) << c.bag;
        EXPECT_EQ(reply["fail"].asInt(), c.fail) << c.bag;
    }
    EXPECT_EQ(owned("LB_vip3"), 1);
    EXPECT_EQ(owned("LB_vip7"), 0);
    // Three attempts, but only the one sale of 200 gold is charged.
    EXPECT_EQ(balance(Currency::Gold), gold - 200);
    for (const Json::Value& bag : send("vipInfo")["gbList"]) EXPECT_NE(bag["giftbagID"], "LB_vip3");
}

TEST_F(ShopsTest, TheFirstRechargeRewardIsFreeOnceARechargeHasBeenCredited) {
    playBeginner();
    // Before any recharge has been credited the reward is not given.
    EXPECT_EQ(buy("LB_first")["fail"], 1);

    apply([](Command& command) {
        // Stands in for a credited recharge of 60 gold. An isFirst of 1 means the reward is
        // waiting, and taking it turns the value into 2.
        Ledger::lasting(command)["isFirst"] = 1;
        command.state()["firstRechargeGold"] = 60;
    });
    const int gold = balance(Currency::Gold);
    const Json::Value reply = buy("LB_first");
    EXPECT_EQ(reply["isFirst"], 2);
    // The reward pays the gold of the first recharge once more, so the balance rises by 60 and
    // nothing is charged.
    EXPECT_EQ(reply["money"], gold + 60);
    EXPECT_EQ(owned("LB_first"), 1);
    EXPECT_EQ(buy("LB_first")["fail"], 1);
    EXPECT_FALSE(send("vipInfo").isMember("firstReward"));
}

TEST_F(ShopsTest, AFestivalBagIsTakenOnceItsRechargeIsReached) {
    playReadyRole();  // bags 1 and 2 ready, 3 and 4 not
    // A successful reply has no fail field at all, so its absence is what counts here.
    EXPECT_FALSE(buy("LB_moon1").isMember("fail"));
    EXPECT_EQ(buy("LB_moon1")["fail"], 1);
    EXPECT_EQ(buy("LB_moon3")["fail"], 1);
    EXPECT_EQ(owned("LB_moon1"), 1);
    // The status is keyed by the bag's number as text, and 2 marks a bag that has been taken.
    EXPECT_EQ(login()["giftBagStatus"]["1"], 2);
}

TEST_F(ShopsTest, ShipLooksNeedTheirVipLevelAndRunOnWhenBoughtAgain) {
    playBeginner();
    EXPECT_EQ(send("buyFashion", {{"sfID", "shipeq_clothes_2"}})["fail"], 1);

    playReadyRole();
    const int gold = balance(Currency::Gold);
    EXPECT_EQ(send("buyFashion", {{"sfID", "shipeq_clothes_2"}})["restSec"], 7 * 24 * kHour);
    wait(kHour);
    const Json::Value again = send("buyFashion", {{"sfID", "shipeq_clothes_2"}});
    // Buying again adds a week to the time still left instead of starting a new week: 7 days less
    // the hour waited, plus 7 days, is 14 days less an hour.
    EXPECT_EQ(again["restSec"], 14 * 24 * kHour - kHour);
    EXPECT_EQ(again["money"], gold - 2 * 150);
    EXPECT_EQ(login()["shipFashing"]["shipeq_clothes_2"], 14 * 24 * kHour - kHour);
    EXPECT_EQ(ack(send("buyFashion", {{"sfID", "shipeq_clothes_101"}})), protocol::ACK_NOT_ALLOWED);
}

TEST_F(ShopsTest, ALookRunsOnNoLaterThanTheSavedGameKeepsATime) {
    playReadyRole();
    constexpr char kLook[] = "shipeq_clothes_2";
    constexpr std::int64_t kWeek = 7 * 24 * kHour;
    const int gold = balance(Currency::Gold);
    // Sets the end of the look directly, which puts it right at the limit without buying week
    // after week.
    const auto endsAt = [&](std::int64_t time) {
        apply([&](Command& command) { Fleet(command).lookEnds(kLook) = time; });
    };
    // A further week would end at kLatestTime + 1, one second too late. The purchase must be
    // refused before any gold is taken.
    endsAt(kLatestTime - kWeek + 1);
    EXPECT_EQ(ack(send("buyFashion", {{"sfID", kLook}})), protocol::ACK_NOT_ALLOWED)
        << "a week more is too late";
    EXPECT_EQ(balance(Currency::Gold), gold) << "and is not paid for";

    // One second earlier, the new end falls exactly on kLatestTime, which is still allowed.
    endsAt(kLatestTime - kWeek);
    const Json::Value bought = send("buyFashion", {{"sfID", kLook}});
    // The remaining time is larger than an int can hold, so the reply is capped. The stored state
    // is read below because only it shows the exact end.
    EXPECT_EQ(bought["restSec"], std::numeric_limits<int>::max())
        << "as long as the client counts: " << bought["reason"];
    EXPECT_EQ(m_server.roleState(m_roleId)["looks"][kLook], kLatestTime);
}

// Type 0 shows the current stock and type 1 asks for a new one. An offer has an id of its own,
// shopItemID, besides the item it sells, and that id marks it as sold.
TEST_F(ShopsTest, TheMerchantFirstOffersTheTutorialsCannonAndSellsEachOfferOnce) {
    playBeginner();
    const Json::Value shop = send("shipShopInfo", {{"type", "0"}});
    ASSERT_EQ(shop["seInfo"].size(), 4u);
    const Json::Value& first = shop["seInfo"][0];
    EXPECT_EQ(first["resID"], "shipeq_cannon_02");
    EXPECT_EQ(first["sold"], false);
    EXPECT_EQ(shop["refreshTime"], 2 * kHour);
    EXPECT_EQ(shop["freeRreshTime"], 2);
    EXPECT_GE(shop["tradeVolumeMax"].asInt(), 5);
    EXPECT_LE(shop["shopWindowCount"].asInt(), login()["shopWindowLimit"].asInt());

    // Kept as a variable because exactly the same request is sent twice: the first buys the offer
    // and the second must fail on it.
    const protocol::ParamMap offer{{"goodsID", first["itemID"].asString()},
                                   {"shopItemID", first["shopItemID"].asString()},
                                   {"count", "1"}};
    const Json::Value bought = send("shopping", offer);
    EXPECT_EQ(bought["prestige"], 0);  // a new role has just the prestige for it
    EXPECT_EQ(bought["shopItemID"], first["shopItemID"]);
    EXPECT_EQ(bought["goodsList"][0]["resID"], "shipeq_cannon_02");
    EXPECT_EQ(send("shopping", offer)["fail"], 1);

    const Json::Value again = send("shipShopInfo", {{"type", "0"}});
    EXPECT_EQ(again["seInfo"][0]["sold"], true);
    EXPECT_EQ(again["tradeVolume"], 50);
}

// The cannon's lesson sends the player to the merchant; a restock fetched before it must not take the cannon
// away, and once the player has the cannon the first window is the merchant's own again.
TEST_F(ShopsTest, RestocksKeepTheCannonFirstWhileTheLessonWaitsForIt) {
    playBeginner();
    apply([](Command& command) { Tasks(command).give("quest_yd_10"); });
    send("shipShopInfo", {{"type", "0"}});
    // Only the first two restocks of a day are free, and the 18 in this test need gold for the
    // rest.
    apply([](Command& command) { Wallet(command).set(Currency::Gold, 1000); });
    // The cannon could be first by chance once, so several restocks in a row are checked.
    for (int restock = 0; restock < 6; ++restock) {
        EXPECT_EQ(send("shipShopInfo", {{"type", "1"}})["seInfo"][0]["resID"], "shipeq_cannon_02");
    }

    // Bag::holding picks the bag that this kind of item belongs in. Owning the cannon ends its
    // fixed place in the first window.
    apply([](Command& command) { Bag::holding(command, "shipeq_cannon_02").add("shipeq_cannon_02"); });
    std::set<std::string> firstOffers;
    for (int restock = 0; restock < 12; ++restock) {
        firstOffers.insert(send("shipShopInfo", {{"type", "1"}})["seInfo"][0]["resID"].asString());
    }
    // Chance may still put the cannon or any other piece first, so the test asks only that the
    // first offer varies over twelve restocks.
    EXPECT_GT(firstOffers.size(), 1u);
}

// A stock that the player fetched before the lesson began has some other piece first.
TEST_F(ShopsTest, TheLessonFindsTheCannonFirstAlsoInAStockFetchedBeforeIt) {
    playBeginner();
    send("shipShopInfo", {{"type", "0"}});
    apply([](Command& command) { Wallet(command).set(Currency::Gold, 1000); });
    // Starts as the cannon so that the loop runs at least once. It restocks until another piece
    // comes first and gives up after twelve tries, which the ASSERT then reports.
    std::string first = "shipeq_cannon_02";
    for (int restock = 0; restock < 12 && first == "shipeq_cannon_02"; ++restock) {
        first = send("shipShopInfo", {{"type", "1"}})["seInfo"][0]["resID"].asString();
    }
    ASSERT_NE(first, "shipeq_cannon_02");

    apply([](Command& command) { Tasks(command).give("quest_yd_10"); });
    // Type 0 asks for no restock, so it is the lesson that brings the cannon to the front of the
    // existing stock.
    const Json::Value shop = send("shipShopInfo", {{"type", "0"}});
    EXPECT_EQ(shop["seInfo"][0]["resID"], "shipeq_cannon_02");
    EXPECT_EQ(shop["seInfo"][0]["sold"], false);
}

// The cannon bought and sold again before the lesson mounted it: its window offers another.
TEST_F(ShopsTest, TheLessonFindsTheCannonFirstAgainOnceTheBoughtOneIsSold) {
    playBeginner();
    apply([](Command& command) { Tasks(command).give("quest_yd_10"); });
    // Copied out of the reply, because its ids are needed for the purchase and again for the
    // comparison at the end.
    const Json::Value first = send("shipShopInfo", {{"type", "0"}})["seInfo"][0];
    ASSERT_EQ(first["resID"], "shipeq_cannon_02");
    const Json::Value bought = send("shopping", {{"goodsID", first["itemID"].asString()},
                                                 {"shopItemID", first["shopItemID"].asString()},
                                                 {"count", "1"}});
    ASSERT_EQ(ack(bought), protocol::ACK_OK) << bought["reason"];
    // While the player holds the cannon, the lesson has what it needs and the sold offer stays as
    // it is.
    EXPECT_EQ(send("shipShopInfo", {{"type", "0"}})["seInfo"][0]["sold"], true)
        << "the cannon is the player's";

    apply([](Command& command) {
        Bag bag = Bag::holding(command, "shipeq_cannon_02");
        for (const Item& item : bag.items()) {
            // Cells are cleared by position, which is read from the item's JSON form. This leaves
            // the player without a cannon, as a sale would.
            if (item.resId() == "shipeq_cannon_02") bag.remove(item.toJson()["pos"].asInt());
        }
    });
    const Json::Value again = send("shipShopInfo", {{"type", "0"}})["seInfo"][0];
    EXPECT_EQ(again["resID"], "shipeq_cannon_02");
    EXPECT_EQ(again["sold"], false);
    // A new id shows that the window got a new offer; the sold one was not simply made available
    // again.
    EXPECT_NE(again["shopItemID"], first["shopItemID"]);
}

TEST_F(ShopsTest, RefreshesAreFreeTwiceADayThenCostGoldAndTheCountdownRestocks) {
    playBeginner();
    const std::string firstId = send("shipShopInfo", {{"type", "0"}})["seInfo"][0]["shopItemID"].asString();
    const int gold = balance(Currency::Gold);
    // freeRreshTime counts the free restocks still left: 2 at first, then 1, then 0. The gold must
    // not change until they are used up.
    EXPECT_EQ(send("shipShopInfo", {{"type", "1"}})["freeRreshTime"], 1);
    EXPECT_EQ(send("shipShopInfo", {{"type", "1"}})["freeRreshTime"], 0);
    EXPECT_EQ(balance(Currency::Gold), gold);
    const Json::Value paid = send("shipShopInfo", {{"type", "1"}});
    // The third restock is the first to cost gold, 10 pieces.
    EXPECT_EQ(paid["money"], gold - 10);
    EXPECT_NE(paid["seInfo"][0]["shopItemID"].asString(), firstId);

    const std::string stocked = paid["seInfo"][0]["shopItemID"].asString();
    // The stock lasts two hours from its last restock. After one hour a plain look still shows the
    // same offer, and after the second it finds new ones.
    wait(kHour);
    EXPECT_EQ(send("shipShopInfo", {{"type", "0"}})["seInfo"][0]["shopItemID"], stocked);
    wait(kHour);
    EXPECT_NE(send("shipShopInfo", {{"type", "0"}})["seInfo"][0]["shopItemID"], stocked);

    // With no free restock left, 5 gold is below the price of 10.
    apply([](Command& command) { Wallet(command).set(Currency::Gold, 5); });
    EXPECT_EQ(ack(send("shipShopInfo", {{"type", "1"}})), protocol::ACK_CANNOT_AFFORD);
}

TEST_F(ShopsTest, ASoldItemIsBoughtBackForWhatItFetchedUntilTheNextLogin) {
    playBeginner();
    int pos = 0;
    // Puts three pieces into one cell and notes its position, since a sale names the cell and
    // sells everything in it.
    apply([&](Command& command) { pos = Bag(command).add("PYS", 3).front().pos; });
    const int earned = send("sell", {{"type", "0"}, {"pos", std::to_string(pos)}})["earnCoin"].asInt();
    EXPECT_EQ(earned, 30);
    const int silver = balance(Currency::Silver);

    // The sold item lies at position 0, but the request must also name the right one: another
    // itemID at the same position is refused.
    EXPECT_EQ(ack(send("repurchase", {{"itemID", "JJ"}, {"pos", "0"}})), protocol::ACK_NOT_ALLOWED);
    const Json::Value back = send("repurchase", {{"itemID", "PYS"}, {"pos", "0"}});
    EXPECT_EQ(back["itemList"][0]["count"], 3);
    // Buying back costs exactly what the sale earned, 30 silver for the three pieces.
    EXPECT_EQ(back["coin"], silver - earned);
    EXPECT_EQ(owned("PYS"), 3);
    // Once bought back, the item is gone from the list and cannot be had a second time.
    EXPECT_EQ(ack(send("repurchase", {{"itemID", "PYS"}, {"pos", "0"}})), protocol::ACK_NOT_ALLOWED);

    send("sell", {{"type", "0"}, {"pos", std::to_string(pos)}});
    // A login forgets what was sold before it, so the same request that worked earlier is now
    // refused.
    login();
    EXPECT_EQ(ack(send("repurchase", {{"itemID", "PYS"}, {"pos", "0"}})), protocol::ACK_NOT_ALLOWED);
}

}  // namespace
}  // namespace server
