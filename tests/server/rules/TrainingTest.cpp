/*
 * Checks the training of teammates and ships: its price, its length, the slots it takes, what ends
 * it early, and what another player's card shows. SetUp starts the ready role and notes the ids of
 * its team and ships, which the tests then name by position. The helpers write training ends, item
 * counts and purses directly through apply, so that a test can begin from an exact number of
 * seconds or coins, while the rules themselves are reached through requests. Prices are checked as
 * the difference of the purse before and after a request.
 */
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class TrainingRulesTest : public RulesTest {
protected:
    void SetUp() override {
        // The role must be started first, since apply reads the crew and the ships of the role in
        // play.
        playReadyRole();
        apply([this](Command& command) {
            for (const Teammate& teammate : Crew(command).all()) {
                // Teammates who are ashore are left out, so the positions in m_team count those
                // aboard alone.
                if (teammate.inTeam.get()) m_team.push_back(teammate.id());
            }
            for (const Ship& ship : Fleet(command).all()) m_ships.push_back(ship.id());
        });
    }

    // A request that comes too late or twice may answer with fail or succ 0 instead; this does not
    // count those as refused.
    static bool refused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }

    /// The ready role's fifth teammate trains and its third stands at the level cap; the others are free.
    const std::string& freeTeammate() const { return m_team.at(1); }

    // Writes the end of the training itself, with no payment and no check for a slot. The end is
    // an absolute time, so 0 seconds ends a training at once.
    void trainFor(const std::string& pID, int seconds) {
        apply(
            [&](Command& command) { Crew(command).get(pID).trainingEnds = command.nowSeconds() + seconds; });
    }
    // Does the same for a ship.
    void sailFor(const std::string& sID, int seconds) {
        apply(
            [&](Command& command) { Fleet(command).get(sID).trainingEnds = command.nowSeconds() + seconds; });
    }
    int balance(Currency currency) {
        int amount = 0;
        apply([&](Command& command) { amount = Wallet(command).balance(currency); });
        return amount;
    }
    int held(const std::string& item) {
        int count = 0;
        apply([&](Command& command) { count = Bag(command).count(item); });
        return count;
    }
    // Sets the count held rather than adding to it: the difference is added or taken, so with five
    // held, give(item, 1) takes four and give(item, 0) takes them all. When the count is right
    // already, the bag is left alone.
    void give(const std::string& item, int count) {
        apply([&](Command& command) {
            const int now = Bag(command).count(item);
            if (count > now) Bag(command).add(item, count - now);
            if (count < now) Bag(command).take(item, now - count);
        });
    }

    std::vector<std::string> m_team;
    std::vector<std::string> m_ships;
};

TEST_F(TrainingRulesTest, GoldFinishesATrainingAtThePriceThatTheScreensQuote) {
    struct Case {
        int secondsLeft;
        int teammatePrice;
        int shipPrice;
    };
    // Two gold pay for six minutes. A teammate's price counts a begun block in full: 360 seconds
    // cost 2, 361 cost 4. A ship's price leaves out the seconds of a begun minute: 59 seconds are
    // free, 361 are still six minutes and cost 2, and 420 are seven and cost 4. Beyond eight hours
    // they differ again: with 5 minutes and 59 seconds more a teammate costs 162 and a ship 160,
    // which reaches 162 only at the full six minutes.
    for (const Case& each : std::vector<Case>{{1, 2, 0},
                                              {59, 2, 0},
                                              {60, 2, 2},
                                              {360, 2, 2},
                                              {361, 4, 2},
                                              {420, 4, 4},
                                              {3600, 20, 20},
                                              {8 * kHour - 1, 160, 160},
                                              {8 * kHour + 5 * 60 + 59, 162, 160},
                                              {8 * kHour + 6 * 60, 162, 162},
                                              {12 * kHour, 240, 240}}) {
        trainFor(freeTeammate(), each.secondsLeft);
        int gold = balance(Currency::Gold);
        // An empty resID asks to pay with gold; the hourglasses below are named here instead.
        const Json::Value reply = send("trainingAccel", {{"pID", freeTeammate()}, {"resID", ""}});
        EXPECT_EQ(gold - balance(Currency::Gold), each.teammatePrice) << each.secondsLeft;
        EXPECT_EQ(reply["isComplete"], true);
        EXPECT_EQ(reply["lastTime"], 0);

        sailFor(m_ships.front(), each.secondsLeft);
        gold = balance(Currency::Gold);
        // A price of 0 must still finish the training and not be refused.
        EXPECT_FALSE(refused(send("shipTrainingAccel", {{"sID", m_ships.front()}}))) << each.secondsLeft;
        EXPECT_EQ(gold - balance(Currency::Gold), each.shipPrice) << each.secondsLeft;
    }
    // The last case finished both trainings, so there is nothing left to speed up: the answer is
    // fail, and no gold is taken for the ship.
    EXPECT_EQ(send("trainingAccel", {{"pID", freeTeammate()}, {"resID", ""}})["fail"], 1);
    const int gold = balance(Currency::Gold);
    EXPECT_EQ(send("shipTrainingAccel", {{"sID", m_ships.front()}})["fail"], 1);
    EXPECT_EQ(balance(Currency::Gold), gold);
}

TEST_F(TrainingRulesTest, AnHourglassTakesItsHoursOffAndIsSpent) {
    trainFor(freeTeammate(), 3 * kHour);
    // The ready role's own stock is the starting point, so its size does not matter here.
    const int hourglasses = held("SL1");
    Json::Value reply = send("trainingAccel", {{"pID", freeTeammate()}, {"resID", "SL1"}});
    EXPECT_EQ(reply["decHours"], 1);
    EXPECT_EQ(reply["lastTime"], 2 * kHour);
    EXPECT_EQ(reply["isComplete"], false);
    EXPECT_EQ(reply["useItem"]["count"], hourglasses - 1);
    EXPECT_EQ(held("SL1"), hourglasses - 1);

    reply = send("trainingAccel", {{"pID", freeTeammate()}, {"resID", "SL2"}});
    EXPECT_EQ(reply["decHours"], 2);  // of its five hours, two were left
    EXPECT_EQ(reply["isComplete"], true);

    give("SL3", 0);
    // A training is running again, so the refusals come from the items: one is not held, and the
    // other pays for a training mode and is no hourglass.
    trainFor(freeTeammate(), kHour);
    EXPECT_TRUE(refused(send("trainingAccel", {{"pID", freeTeammate()}, {"resID", "SL3"}})));
    EXPECT_TRUE(refused(send("trainingAccel", {{"pID", freeTeammate()}, {"resID", "RZ1_1"}})));
}

TEST_F(TrainingRulesTest, ATrainingEarnsAtOnceTakesASlotAndEndsByTheClock) {
    const int silver = balance(Currency::Silver);
    const Json::Value reply = send("training", {{"pID", freeTeammate()}, {"type", "0"}});
    ASSERT_EQ(reply["succ"], 1);
    EXPECT_EQ(reply["pID"], freeTeammate());
    EXPECT_EQ(reply["lastTime"], 10 * kHour);
    EXPECT_GT(reply["earnExp"].asInt(), 0);
    EXPECT_EQ(silver - balance(Currency::Silver), tables().record("adv_train_cost", 40)["coin"].asInt());
    // The ready role comes with one training under way, and this is the second.
    EXPECT_EQ(login()["tUseCount"], 2);

    // Asking again during the training is not refused but answered with succ 0 and the seconds
    // that remain.
    const Json::Value again = send("training", {{"pID", freeTeammate()}, {"type", "0"}});
    EXPECT_EQ(again["succ"], 0);
    EXPECT_EQ(again["lTime"], 10 * kHour);

    // At the very second of its end the training counts as over: the teammate is off the list and
    // can train again.
    wait(10 * kHour);
    EXPECT_FALSE(login()["tList"].isMember(freeTeammate()));
    EXPECT_EQ(send("training", {{"pID", freeTeammate()}, {"type", "0"}})["succ"], 1);
}

TEST_F(TrainingRulesTest, AModeIsPaidWithItsItemOrElseWithTheItemsGold) {
    // Exactly one item is held, so the first training uses it up and the second has to be paid in
    // gold.
    give("RZ1_1", 1);
    int gold = balance(Currency::Gold);
    Json::Value reply = send("training", {{"pID", freeTeammate()}, {"type", "1"}});
    EXPECT_EQ(reply["lastTime"], 20 * kHour);
    EXPECT_EQ(reply["useGoods"]["count"], 0);
    EXPECT_EQ(held("RZ1_1"), 0);
    EXPECT_EQ(balance(Currency::Gold), gold);

    // Ends the first training, since a teammate in training cannot start another.
    trainFor(freeTeammate(), 0);
    gold = balance(Currency::Gold);
    reply = send("training", {{"pID", freeTeammate()}, {"type", "1"}});
    // Without an item spent, the reply leaves useGoods out.
    EXPECT_FALSE(reply.isMember("useGoods"));
    EXPECT_EQ(gold - balance(Currency::Gold), tables().record("item_config", "RZ1_1")["money"].asInt());

    give("RZ2_3", 1);
    // Ships have items of their own for the modes; the third mode lasts 40 hours.
    reply = send("shipTraining", {{"sID", m_ships.front()}, {"type", "3"}});
    EXPECT_EQ(reply["lastTime"], 40 * kHour);
    EXPECT_EQ(reply["sID"], m_ships.front());
    EXPECT_EQ(held("RZ2_3"), 0);
}

TEST_F(TrainingRulesTest, WhatCannotTrainIsRefusedAndChangesNothing) {
    const Json::Value before = login();
    EXPECT_TRUE(refused(send("training", {{"pID", m_team.at(2)}, {"type", "0"}})));  // at the level cap
    EXPECT_TRUE(refused(send("training", {{"pID", freeTeammate()}, {"type", "4"}})));
    EXPECT_TRUE(refused(send("training", {{"pID", "nobody"}, {"type", "0"}})));
    // An empty purse stops even the plain training, which is paid in silver.
    apply([](Command& command) { Wallet(command).set(Currency::Silver, 0); });
    EXPECT_TRUE(refused(send("training", {{"pID", freeTeammate()}, {"type", "0"}})));
    // None of the refused requests may have taken a slot.
    EXPECT_EQ(login()["tUseCount"], before["tUseCount"]);

    apply([](Command& command) { Wallet(command).set(Currency::Silver, 100000); });
    // With the training that the role came with, these two fill the three slots. The silver was
    // restored first, so the last refusal is for want of a slot and not of money.
    EXPECT_EQ(send("training", {{"pID", m_team.at(0)}, {"type", "0"}})["succ"], 1);
    EXPECT_EQ(send("training", {{"pID", m_team.at(3)}, {"type", "0"}})["succ"], 1);
    EXPECT_TRUE(refused(send("training", {{"pID", freeTeammate()}, {"type", "0"}})));  // every slot is taken
}

TEST_F(TrainingRulesTest, SlotsAreBoughtForGoldUpToTheLimit) {
    const Json::Value before = login();
    int gold = balance(Currency::Gold);
    const Json::Value reply = send("addTraining");
    EXPECT_EQ(reply["tMaxCount"], before["tMaxCount"].asInt() + 1);
    // The price charged is the one that the login quoted before the purchase, and the quote rises
    // with each slot.
    EXPECT_EQ(gold - balance(Currency::Gold), before["tNextMoney"].asInt());
    EXPECT_GT(reply["tNextMoney"].asInt(), before["tNextMoney"].asInt());
    EXPECT_EQ(reply["tUseCount"], 1);
    send("addTraining");
    // The role starts with three slots, and the two purchases above bring it to five.
    EXPECT_TRUE(refused(send("addTraining")));  // five is the most

    gold = balance(Currency::Gold);
    const Json::Value ships = send("addShipTrainingCount");
    EXPECT_EQ(ships["stMaxCount"], before["stMaxCount"].asInt() + 1);
    EXPECT_EQ(gold - balance(Currency::Gold), before["stNextMoney"].asInt());
    // Ships reach their limit sooner: a single purchase is all that the role has left.
    EXPECT_TRUE(refused(send("addShipTrainingCount")));
}

TEST_F(TrainingRulesTest, AShipTrainsUpToHalfThePlayersLevel) {
    const Json::Value reply = send("shipTraining", {{"sID", m_ships.front()}, {"type", "0"}});
    ASSERT_EQ(reply["succ"], 1);
    EXPECT_LE(reply["level"].asInt(), 20);
    EXPECT_EQ(send("shipTraining", {{"sID", m_ships.front()}, {"type", "0"}})["succ"], 0);

    // The training is ended first, because a ship still in training would answer succ 0 instead of
    // being refused.
    sailFor(m_ships.front(), 0);
    // Far more experience than the levels need, which puts the ship at its cap.
    apply([this](Command& command) { Fleet(command).get(m_ships.front()).gainExp(100'000'000); });
    EXPECT_TRUE(refused(send("shipTraining", {{"sID", m_ships.front()}, {"type", "0"}})));
}

TEST_F(TrainingRulesTest, TheCardOfAnotherPlayerHasWhatItShows) {
    std::string other;
    // The result is used unchecked, so the realm must hold a role of this name.
    apply([&](Command& command) { other = command.realm().findRoleByName("Barnaby")->id; });
    const Json::Value card = send("getFriendInfo", {{"friendID", other}});
    for (const char* member :
         {"name", "rid", "imgID", "level", "exp", "maxExp", "fValue", "onLine", "mission", "shipCount",
          "trCount", "winTimes", "loseTimes", "friendCount", "friendMaxCount", "rank"}) {
        EXPECT_TRUE(card.isMember(member)) << member;
    }
    ASSERT_GT(card["pList"].size(), 0u);
    for (const Json::Value& adventurer : card["pList"]) {
        // The card lists only teammates who are aboard, each of a kind that the player table
        // knows.
        EXPECT_EQ(adventurer["ranks"], 1);
        EXPECT_TRUE(tables().table("player").isMember(adventurer["resID"].asString()));
    }
    EXPECT_EQ(card["shipCount"], static_cast<int>(card["shipList"].size()));
    EXPECT_EQ(card["rid"].asString(), other);
    EXPECT_EQ(card["name"].asString(), "Barnaby");
}

}  // namespace
}  // namespace server
