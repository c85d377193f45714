#include "server/model/Ledger.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class ArenaTest : public RulesTest {
protected:
    static bool refused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }
    std::string holderOf(int rank) { return send("arenaRank")["roleList"][rank - 1]["rid"].asString(); }
};

TEST_F(ArenaTest, ANewcomerStartsLastAndKeepsThatPlaceByLosing) {
    playBeginner();
    EXPECT_EQ(login()["rank"], 0);
    EXPECT_EQ(send("arenaFind")["rank"], 21);

    const std::string champion = holderOf(1);
    const Json::Value fight = send("arenaPK", {{"pkRid", champion}});
    EXPECT_NE(fight["win"], 1);
    EXPECT_EQ(fight["rank"], 21);
    EXPECT_EQ(fight["loseTimes"], 1);
    EXPECT_EQ(fight["restTimes"], 9);
    EXPECT_EQ(holderOf(1), champion);
}

TEST_F(ArenaTest, BeatingALowerRankChangesNoPlaces) {
    playReadyRole();
    const Json::Value rank = login()["rank"];
    const Json::Value fight = send("arenaPK", {{"pkRid", holderOf(21)}});
    EXPECT_EQ(fight["win"], 1);
    EXPECT_EQ(fight["rank"], rank);
}

TEST_F(ArenaTest, AChallengeNeedsARivalAndAFightLeft) {
    playReadyRole();
    EXPECT_TRUE(refused(send("arenaPK", {{"pkRid", m_roleId}})));
    EXPECT_TRUE(refused(send("arenaPK", {{"pkRid", "987654"}})));
    EXPECT_EQ(login()["restArTimes"], 10);
    apply([](Command& command) { Ledger::today(command)["restArTimes"] = 0; });
    EXPECT_TRUE(refused(send("arenaPK", {{"pkRid", holderOf(21)}})));
}

TEST_F(ArenaTest, TheRewardComesOnceADayFromTheDayAfterJoining) {
    playBeginner();
    send("arenaFind");
    EXPECT_TRUE(refused(send("arenaReward")));

    wait(48 * kHour);
    EXPECT_EQ(login()["arenaReward"], 1);
    const Json::Value reward = send("arenaReward");
    EXPECT_GT(reward["stone"]["count"].asInt(), 0);
    EXPECT_EQ(reward["stones"][0]["resID"], reward["stone"]["resID"]);
    EXPECT_TRUE(refused(send("arenaReward")));
}

}  // namespace
}  // namespace server
