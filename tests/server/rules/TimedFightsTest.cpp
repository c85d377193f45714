/*
 * Checks two contests bound to the clock: the demon lord, who can be fought in daily windows, and
 * the bandits, who can be arrested a limited number of times a day. The tests move the clock with
 * wait, send the requests of a client, and follow the counters and the purse from one reply to the
 * next. Because the counters carry over between requests, the order of the calls within a test
 * matters.
 */
#include <set>
#include <string>

#include "server/model/Ledger.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class TimedFightsTest : public RulesTest {
protected:
    // Only a non-zero flag is a refusal; a reply may answer with fail or succ and still not be
    // refused.
    static bool refused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }
    static constexpr int kMinute = 60;
};

TEST_F(TimedFightsTest, TheDemonLordIsWornDownInHisWindowAndPaysForTheDamage) {
    playReadyRole();  // the clock stands at noon, when the first window opens
    const Json::Value lord = send("showDevils");
    EXPECT_EQ(lord["succ"], false);
    // Here fail tells that no reward is waiting: it is 1 before the first fight, 0 once damage is
    // done, and 1 again after the reward is collected.
    EXPECT_EQ(lord["fail"], 1);
    EXPECT_EQ(lord["devLastHp"], lord["devHp"]);
    EXPECT_EQ(lord["chDLastCount"], 3);
    EXPECT_GT(lord["sysTime"].asInt64(), 0);

    const Json::Value fight = send("dFight");
    ASSERT_FALSE(refused(fight));
    EXPECT_EQ(fight["succ"], 0);
    EXPECT_TRUE(fight.isMember("round"));
    EXPECT_LT(fight["devLastHp"].asInt(), lord["devHp"].asInt());
    EXPECT_EQ(fight["chDLastCount"], 2);
    EXPECT_EQ(send("showDevils")["fail"], 0);
    EXPECT_EQ(login()["devilsReward"], 1);

    // Read after the fight, so the difference below is the reward alone.
    const int silver = login()["coin"].asInt();
    const Json::Value reward = send("getDReward");
    EXPECT_GT(reward["earnCoin"].asInt(), 0);
    EXPECT_EQ(reward["coin"], silver + reward["earnCoin"].asInt());
    EXPECT_EQ(send("showDevils")["fail"], 1);
    // The reward is paid once; asking again gives fail.
    EXPECT_EQ(send("getDReward")["fail"], 1);
    EXPECT_EQ(login()["devilsReward"], 0);
}

TEST_F(TimedFightsTest, AttemptsAndInspirationsAreCountedPerWindowAndBoughtWithGold) {
    playReadyRole();
    const int gold = login()["money"].asInt();
    const Json::Value bought = send("dAddChCount");
    // A window starts with three attempts, so one bought makes four, and two of the three
    // purchases remain.
    EXPECT_EQ(bought["chDLastCount"], 4);
    EXPECT_EQ(bought["addChDLastCount"], 2);
    EXPECT_EQ(bought["money"], gold - 30);
    const Json::Value inspired = send("dAddStr");
    EXPECT_EQ(inspired["addStr"], 10);
    EXPECT_EQ(inspired["chDAStrLCount"], 4);
    // The attempt cost 30 gold and the inspiration 20, together 50.
    EXPECT_EQ(inspired["money"], gold - 50);
    send("dAddChCount");
    send("dAddChCount");
    // The three purchases of this window are used up.
    EXPECT_TRUE(refused(send("dAddChCount")));

    // Three attempts of the window and three bought make six, counted down from 5 to 0.
    for (int fight = 0; fight < 6; ++fight) EXPECT_EQ(send("dFight")["chDLastCount"], 5 - fight);
    EXPECT_TRUE(refused(send("dFight")));

    wait(8 * kHour);  // 20:00, the second window
    const Json::Value evening = send("showDevils");
    EXPECT_EQ(evening["succ"], false);
    // Bought attempts do not carry over: both the attempts and the purchases are back at three.
    EXPECT_EQ(evening["chDLastCount"], 3);
    EXPECT_EQ(evening["addChDLastCount"], 3);
}

TEST_F(TimedFightsTest, OutsideTheWindowsTheChallengeIsOver) {
    playReadyRole();
    wait(30 * kMinute);  // 12:30, when the first window has closed
    const Json::Value lord = send("showDevils");
    EXPECT_EQ(lord["succ"], true);
    EXPECT_EQ(lord["devLastHp"], 0);
    const Json::Value fight = send("dFight");
    // With the window closed, succ is 1 and no fight takes place, so the reply has no round.
    EXPECT_EQ(fight["succ"], 1);
    EXPECT_FALSE(fight.isMember("round"));
}

TEST_F(TimedFightsTest, BanditsAreArrestedForPrizesAsOftenAsTheDayAllows) {
    playReadyRole();
    const Json::Value hunt = send("showRogue");
    EXPECT_EQ(hunt["remainArrestCount"], 5);
    EXPECT_EQ(hunt["remainSupplyCount"], 3);
    EXPECT_EQ(hunt["arrestSupplyMoney"], 20);

    const Json::Value arrest = send("arrestRogue");
    ASSERT_FALSE(refused(arrest));
    EXPECT_EQ(arrest["remainArrestCount"], 4);
    EXPECT_GT(arrest["killCount"].asInt(), 0);
    EXPECT_EQ(arrest["itemRewardList"][0]["resID"], "PYS");
    // Each bandit caught pays 300 silver and adds one entry to the drop list.
    EXPECT_EQ(arrest["earnCoin"], 300 * arrest["killCount"].asInt());
    EXPECT_EQ(arrest["dropList"].size(), arrest["killCount"].asUInt());
    EXPECT_EQ(arrest["dropList"][0], "PYS");

    const int gold = login()["money"].asInt();
    const Json::Value bought = send("rogueSupply");
    // One arrest was spent, so the supply brings the four that remain back to five.
    EXPECT_EQ(bought["remainArrestCount"], 5);
    EXPECT_EQ(bought["remainSupplyCount"], 2);
    EXPECT_EQ(bought["money"], gold - 20);
    EXPECT_EQ(send("rogueHearten")["remainHeartenCount"], 2);

    // Uses up the five arrests; the next one has to be refused.
    for (int i = 0; i < 5; ++i) send("arrestRogue");
    EXPECT_TRUE(refused(send("arrestRogue")));
}

TEST_F(TimedFightsTest, EveryBanditOfAnArrestShowsAFaceOfTheirOwn) {
    playReadyRole();
    const Json::Value gang = send("arrestRogue")["enemy"]["round_0"];
    ASSERT_GE(gang.size(), 3u);
    // A set drops repeats, so it is as large as the gang only if no face occurs twice.
    std::set<std::string> faces;
    for (const Json::Value& bandit : gang) {
        const Json::Value& kind = tables().record("monster", bandit["fResID"].asString());
        EXPECT_EQ(kind["name"], "Bandit");
        faces.insert(kind["iconPath"].asString());
    }
    EXPECT_EQ(faces.size(), gang.size());
}

}  // namespace
}  // namespace server
