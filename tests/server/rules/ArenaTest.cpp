#include <cstdint>
#include <set>

#include "server/Rules.h"
#include "server/model/Ledger.h"
#include "tests/server/HeapPeak.h"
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

// The seeded captains stand in for other players: none wears the role's own picture, whichever the role
// chose, and between them they wear all the others.
TEST_F(ArenaTest, NoRivalOnTheLadderWearsTheRolesOwnPicture) {
    playReadyRole();
    for (int own = 1; own <= kRolePictures; ++own) {
        apply([&](Command& command) { command.state()["imgID"] = own; });
        std::set<int> worn;
        const Json::Value ladder = send("arenaRank");
        for (const Json::Value& card : ladder["roleList"]) {
            if (card["rid"] == m_roleId) {
                EXPECT_EQ(card["imgID"], own);
            } else {
                worn.insert(card["imgID"].asInt());
            }
        }
        EXPECT_FALSE(worn.contains(own)) << "picture " << own;
        EXPECT_EQ(worn.size(), static_cast<std::size_t>(kRolePictures - 1)) << "picture " << own;
    }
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

TEST_F(ArenaTest, TheRolesBelowOneThatLeavesTheLadderMoveUp) {
    playReadyRole();
    std::vector<std::string> others;
    for (const char* account : {"Ann", "Bo", "Cy"})
        others.push_back(m_server.ensureRole(REALM_READY, account, "token"));
    const int rank = login()["rank"].asInt();
    ASSERT_EQ(holderOf(rank + 1), others.front());

    apply([](Command& command) {
        runHooks(Moment::RoleDeleted, command);
        command.realm().deleteRole(command.role());
    });
    m_roleId = others.back();
    // The roles below were not loaded to be told their ranks.
    for (std::size_t k = 0; k < others.size(); ++k) {
        const int now = rank + static_cast<int>(k);
        EXPECT_EQ(holderOf(now), others[k]);
        EXPECT_EQ(m_server.roleState(others[k])["lasting"]["rank"], now) << others[k];
    }
}

/// A ready role is placed by its strength above the first weaker role, so the roles above its place are
/// looked at and those below it move down; neither may stay loaded, or the server's memory would grow with
/// every role that it ranks.
TEST_F(ArenaTest, PlacingAReadyRoleTakesNoMoreMemoryWhenManyAreRanked) {
    if (!canMeasureHeapPeaks()) GTEST_SKIP() << kNoHeapPeaks;
    constexpr int kRanked = 30;
    // Each ready role holds about a quarter of a MiB while it is loaded; the ladder grows by a few bytes a
    // role.
    constexpr std::int64_t kAllowedGrowth = 1 << 20;
    const auto placeNewcomer = [&](int k) {
        return heapPeakDuring(
            [&] { m_server.ensureRole(REALM_READY, "newcomer " + std::to_string(k), "token"); });
    };
    placeNewcomer(0);  // also seeds the server and ranks its characters
    const std::int64_t early = placeNewcomer(1);
    for (int k = 2; k < kRanked; ++k) placeNewcomer(k);
    const std::int64_t late = placeNewcomer(kRanked);
    EXPECT_LT(late, early + kAllowedGrowth) << "the first " << early << " bytes, the last " << late;
}

}  // namespace
}  // namespace server
