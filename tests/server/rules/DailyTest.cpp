/*
 * Plays a role through one or more game days and checks the daily features on the replies: flip
 * cards, sign-in, activity points with their boxes, and the cat. A test starts from a beginner or
 * from the ready role, sends commands, and moves the clock with wait, since a new day is what
 * resets the counts. login gives the state before and after a step, and apply runs a lambda on the
 * role's Command to set up what the test needs. A refusal shows either as a nonzero ackMsgFlag or
 * as a normal answer with a field such as fail.
 */
#include "server/model/Captain.h"
#include "server/model/Ledger.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using DailyTest = RulesTest;

// Seconds, the unit that wait takes.
constexpr int kDay = 24 * 60 * 60;

TEST_F(DailyTest, CardsComeFromTheSecondDayOnOneMoreEachDayInARow) {
    playBeginner();
    EXPECT_EQ(login()["lastFCount"], 0);
    // The first day gives no card; days 2, 3 and 4 in a row then give 2, 3 and 3, so the row goes
    // on counting while the cards stop at three.
    for (int inARow = 2; inARow <= 4; ++inARow) {
        wait(kDay);
        const Json::Value reply = login();
        EXPECT_EQ(reply["loginDCount"], inARow);
        EXPECT_EQ(reply["lastFCount"], std::min(inARow, 3)) << inARow;
    }
    // A gap of three days breaks the row. The login after it counts as a first day, so the row is
    // 1 and not 0.
    wait(3 * kDay);
    EXPECT_EQ(login()["loginDCount"], 1);
}

TEST_F(DailyTest, EachCardTurnsOnceAndTheLastFlipShowsThemAll) {
    playReadyRole();
    const Json::Value before = login();
    // The flips at 4, 0 and 8 below use up exactly these three turns.
    ASSERT_EQ(before["lastFCount"], 3);

    const Json::Value first = send("getFReward", {{"pos", "4"}});
    EXPECT_EQ(first["lFRBean"]["pos"], 4);
    EXPECT_EQ(first["lastFCount"], 2);
    EXPECT_FALSE(first.isMember("lFRList"));
    // A card already turned and a place outside 0 to 8 are both refused. Neither costs a turn, or
    // the flips at 0 and 8 could not both follow.
    EXPECT_NE(send("getFReward", {{"pos", "4"}})["ackMsgFlag"], 0);
    EXPECT_NE(send("getFReward", {{"pos", "9"}})["ackMsgFlag"], 0);

    send("getFReward", {{"pos", "0"}});
    const Json::Value last = send("getFReward", {{"pos", "8"}});
    EXPECT_EQ(last["lastFCount"], 0);
    ASSERT_EQ(last["lFRList"].size(), 9u);
    // The full list is indexed by place: entry 8 is the card just turned and entry 4 the one
    // turned first, unchanged since.
    EXPECT_EQ(last["lFRList"][8], last["lFRBean"]);
    EXPECT_EQ(last["lFRList"][4], first["lFRBean"]);
    // Place 1 is still face down, so what refuses this flip is that no turn is left.
    EXPECT_NE(send("getFReward", {{"pos", "1"}})["ackMsgFlag"], 0);

    // A later login lists three cards again, as many as were turned, and not the nine of the last
    // flip.
    const Json::Value again = login();
    EXPECT_EQ(again["lFRList"].size(), 3u);
    EXPECT_EQ(again["lastFCount"], 0);
}

TEST_F(DailyTest, ACardPaysWhatItShows) {
    playReadyRole();
    const Json::Value before = login();
    // Puts known cards at places 2 and 5, so that the payment can be checked whatever the role was
    // dealt. The pos inside each card matches its index.
    apply([](Command& command) {
        Ledger::today(command)["fCards"][2] =
            object({{"itemID", "money"}, {"type", -2}, {"count", 50}, {"pos", 2}});
        Ledger::today(command)["fCards"][5] =
            object({{"itemID", "PYS"}, {"type", 0}, {"count", 10}, {"pos", 5}});
    });
    // The reply's money is the new total and not the amount won, hence the sum. The item of the
    // second card comes in getRList instead.
    EXPECT_EQ(send("getFReward", {{"pos", "2"}})["money"], before["money"].asInt() + 50);
    const Json::Value item = send("getFReward", {{"pos", "5"}});
    EXPECT_EQ(item["succ"], 1);
    ASSERT_EQ(item["getRList"].size(), 1u);
    EXPECT_EQ(item["getRList"][0]["resID"], "PYS");
}

TEST_F(DailyTest, SigningInReadiesTheDaysReachedAndEachRewardIsCollectedOnce) {
    playReadyRole();
    const Json::Value before = login();
    // In signList 0 marks a reward that is ready and 1 one that is collected; a day not reached
    // has no entry. A missing entry reads as null, which does not equal 0, so this also proves
    // that the entry is there.
    EXPECT_EQ(before["signList"]["02"], 0);
    EXPECT_EQ(before["isSign"], 0);

    const Json::Value signedIn = send("signIn");
    EXPECT_EQ(signedIn["isSign"], 1);
    EXPECT_EQ(signedIn["signCount"], 3);
    EXPECT_EQ(signedIn["signList"]["03"], 0);
    EXPECT_FALSE(signedIn["signList"].isMember("05"));
    EXPECT_EQ(signedIn["isSignTime"], 1);
    EXPECT_NE(send("signIn")["ackMsgFlag"], 0);

    const Json::Value gold = send("getSignReward", {{"signID", "03"}});
    EXPECT_EQ(gold["money"], before["money"].asInt() + 30);
    EXPECT_EQ(gold["signID"], "03");
    EXPECT_NE(send("getSignReward", {{"signID", "03"}})["ackMsgFlag"], 0);
    // Three days are signed, so the reward of day 05 is out of reach, whereas 02, ready since
    // before today's signing, can still be collected.
    EXPECT_NE(send("getSignReward", {{"signID", "05"}})["ackMsgFlag"], 0);
    const Json::Value coupons = send("getSignReward", {{"signID", "02"}});
    ASSERT_EQ(coupons["goodsList"].size(), 1u);
    EXPECT_EQ(coupons["goodsList"][0]["resID"], "JJ");

    // A new day allows signing again but keeps what was collected: 03 stays at 1.
    wait(kDay);
    const Json::Value tomorrow = login();
    EXPECT_EQ(tomorrow["isSign"], 0);
    EXPECT_EQ(tomorrow["signList"]["03"], 1);
}

TEST_F(DailyTest, TheReadyRolesPointsAreThoseOfTheTasksItHasDone) {
    playReadyRole();
    const Json::Value reply = login();
    int points = 0;
    for (const Json::Value& done : reply["liveList"]) {
        // Each task brings its count times the num of its record: a task worth 5 and done twice
        // adds 10.
        points +=
            done["count"].asInt() * tables().record("day_activity", done["liveID"].asString())["num"].asInt();
    }
    EXPECT_EQ(reply["score"], points);
    // The same table holds the boxes, and a box's num is the score at which it opens.
    EXPECT_GE(points, tables().record("day_activity", "richang_1")["num"].asInt())
        << "a box is ready to open";
}

// A won fight counts among the day's tasks, while its reply's "score" stays the total of its own board, of
// which each of the attack and defence bars' ten segments stands for up to ten points.
TEST_F(DailyTest, AWonFightCountsForTheDayAndKeepsItsOwnScore) {
    playReadyRole();
    const int pointsBefore = login()["score"].asInt();
    const Json::Value fight = send("doMission", {{"mID", "stage01_1"}});
    ASSERT_EQ(fight["win"], 1);
    const int segments = fight["strScore"].asInt() + fight["defScore"].asInt();
    // Each bar rounds up to whole segments and so hides less than ten points, the two together
    // less than twenty. Bars of 41 and 77 points show 5 and 8 segments: their 118 points lie above
    // 110 and not above 130.
    EXPECT_GT(fight["score"].asInt(), 10 * segments - 20);
    EXPECT_LE(fight["score"].asInt(), 10 * segments);
    EXPECT_GT(login()["score"].asInt(), pointsBefore);
}

TEST_F(DailyTest, ABoxOpensOnceItsPointsAreReachedAndDoneTasksAddPoints) {
    playReadyRole();
    const Json::Value before = login();
    // The sums below start from these 35 points, enough for the first box and too few for the
    // second.
    ASSERT_EQ(before["score"], 35);
    EXPECT_NE(send("getLiveReward", {{"rewardID", "richang_2"}})["ackMsgFlag"], 0);
    EXPECT_NE(send("getLiveReward", {{"rewardID", "live_sign"}})["ackMsgFlag"], 0);

    const Json::Value silver = send("getLiveReward", {{"rewardID", "richang_1"}});
    EXPECT_EQ(silver["rewardID"], "richang_1");
    EXPECT_EQ(silver["coin"], before["coin"].asInt() + 5000);
    EXPECT_NE(send("getLiveReward", {{"rewardID", "richang_1"}})["ackMsgFlag"], 0);

    const Json::Value signedIn = send("signIn");
    EXPECT_EQ(signedIn["score"], 45);
    // Signing in took the score from 35 to 45. Of these three uses two count, at 5 points each,
    // which makes 55.
    send("fortuneCat", {{"count", "3"}});
    EXPECT_EQ(login()["score"], 55);  // the cat counts twice a day at most
    const Json::Value stones = send("getLiveReward", {{"rewardID", "richang_2"}});
    ASSERT_EQ(stones["itemList"].size(), 1u);
    EXPECT_EQ(stones["itemList"][0]["resID"], "PYS");

    // A game left running overnight hears of the new day with the first reply of the morning, and only then.
    wait(kDay);
    const Json::Value morning = send("synchData");
    ASSERT_EQ(morning["svrEvtLst"].size(), 1u);
    EXPECT_EQ(morning["svrEvtLst"][0]["liveClear"], 1);
    EXPECT_FALSE(send("synchData").isMember("svrEvtLst"));
    // The first box is closed again in the morning, as the score it needs is back at 0.
    EXPECT_NE(send("getLiveReward", {{"rewardID", "richang_1"}})["ackMsgFlag"], 0);
    const Json::Value tomorrow = login();
    EXPECT_EQ(tomorrow["score"], 0);
    EXPECT_EQ(tomorrow["liveRewards"].size(), 0u);
}

TEST_F(DailyTest, TheCatChargesItsRisingPricesAndStopsAtTheVipAllowance) {
    playReadyRole();
    const Json::Value before = login();
    // apply returns the command's reply, which here carries the allowance out of the lambda.
    const int uses =
        apply([](Command& command) { command.reply()["cat"] = Captain(command).vipPower("cat"); })["cat"]
            .asInt();
    ASSERT_EQ(uses, 17);
    const Json::Value three = send("fortuneCat", {{"count", "3"}});
    EXPECT_EQ(three["fortuneCatTimes"], 3);
    // Each use costs 2 more than the one before, so use n costs 2n: 12 for the first three, and 26
    // for the thirteenth below.
    EXPECT_EQ(three["money"], before["money"].asInt() - (2 + 4 + 6));
    EXPECT_EQ(three["coin"], before["coin"].asInt() + 3 * (1000 + 150 * 40));

    // The thirteenth use of the day costs 26.
    apply([](Command& command) { Ledger::today(command).number("fortuneCatTimes") = 12; });
    EXPECT_EQ(send("fortuneCat", {{"count", "1"}})["money"], three["money"].asInt() - 26);
    // 13 uses and 5 more would make 18, over the allowance of 17. The whole request fails, and the
    // count stays at 13 instead of being filled up to 17.
    EXPECT_EQ(send("fortuneCat", {{"count", "5"}})["fail"], 1);
    EXPECT_EQ(login()["fortuneCatTimes"], 13);
    // By the same rise the fourteenth use costs 28, more than these 10. Want of money is refused
    // through ackMsgFlag, unlike the spent allowance, which answers with fail.
    apply([](Command& command) { Wallet(command).set(Currency::Gold, 10); });
    EXPECT_NE(send("fortuneCat", {{"count", "1"}})["ackMsgFlag"], 0);

    wait(kDay);
    EXPECT_EQ(login()["fortuneCatTimes"], 0);
}

TEST_F(DailyTest, UsingTheCatCountsForTheTaskThatAsksForIt) {
    playReadyRole();
    // The task has to be held before the cat is used, so that the use counts for it.
    apply([](Command& command) { Tasks(command).give("quest_fz_06"); });
    const Json::Value reply = send("fortuneCat", {{"count", "1"}});
    ASSERT_EQ(reply["ackMsgFlag"], 0) << reply;
    const std::vector<Json::Value> progress = events(reply, SVREVT_TASK_PROGRESS);
    ASSERT_EQ(progress.size(), 1u) << reply;
    EXPECT_EQ(progress[0]["taskID"], "quest_fz_06");
    EXPECT_EQ(progress[0]["state"], 1);
}

}  // namespace
}  // namespace server
