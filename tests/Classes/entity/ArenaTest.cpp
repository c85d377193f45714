/*
 * Checks the arena's rules for awards and bought fights, and then its commands against scripted
 * answers. The first two tests set up a table, log in and ask the arena directly. The last one
 * runs a table of requests, each with the command expected, the server's answer, the events and
 * the resulting record; the rows start from rank 9 with one win, two losses and five fights left.
 */
#include "Classes/entity/Arena.h"

#include "tests/Classes/entity/EntityTest.h"
#include "tests/Classes/entity/RecordChecks.h"

namespace {

using ArenaTest = EntityTest;

// Looks the arena up through the current player on each call, so it needs a login first and stays
// right after another one.
Arena& arena() {
    return *thePlayer().m_arena;
}

TEST_F(ArenaTest, AwardsFollowTheRank) {
    setTable("arena_award", "{'12': {'prestige': 100, 'stone': 1}}");
    login();
    // The table row adds 100 prestige and 1 stone throughout. Up to rank 50 the prestige falls by
    // one for each rank: rank 10 gives 100 + 201 - 10 = 291. Beyond that only the 100 remain. The
    // stones drop after ranks 10, 50 and 100, and rank 0 counts as rank 1.
    const std::tuple<int, int, int> awards[] = {
        {0, 300, 101}, {1, 300, 101}, {10, 291, 101}, {11, 290, 51},
        {50, 251, 51}, {51, 100, 21}, {100, 100, 21}, {101, 100, 1},
    };
    for (const auto& [rank, prestige, stones] : awards) {
        arena().m_rank = rank;
        EXPECT_EQ(arena().getRankPrestigeAward(), prestige) << rank;
        EXPECT_EQ(arena().getRankStoneAward(), stones) << rank;
    }
}

TEST_F(ArenaTest, BoughtFightsGetDearerUpToTheVipLimit) {
    setTable("vip_power", "{'0': {'jjc': 0}, '3': {'jjc': 5}}");
    login("{'rank': 9, 'winTimes': 1}");
    EXPECT_EQ(arena().m_rank, 0) << "the record counts only when it is complete";
    // With a limit of 0 the result is -1. At vip level 3 the limit is 5, and with four bought one
    // is left.
    EXPECT_EQ(arena().canAddTimes(), -1);
    login("{'vipLevel': 3, 'arenaSupTimes': 4}");
    EXPECT_EQ(arena().canAddTimes(), 1);
    EXPECT_EQ(arena().getSupplyCost(), 50);
}

TEST_F(ArenaTest, Commands) {
    // Closes the outer brace, so each answer that uses it has to supply the opening one.
    const std::string roles = "'roleList': [{'rank': 7}, {'rank': 3}, {'rank': 5}]}";
    const auto fight = [] { arena().fight("r7"); };
    const auto standsAt = [](int rank, bool changed, int wins, int fightsLeft) {
        return [=] {
            EXPECT_EQ(
                std::tie(arena().m_rank, arena().m_rankChanged, arena().m_winTimes, arena().m_restArTimes),
                std::tie(rank, changed, wins, fightsLeft));
        };
    };
    // The fight list is sorted by rank, 7 3 5 becoming 3 5 7, while the rank list keeps the
    // server's order. A rank of -1 or 0 in an answer leaves the own rank at 9. After a fight,
    // restTimes sets the fights left, and m_rankChanged is true only in the row where the rank
    // moves to 7. A full bag keeps arenaReward at 1, so the reward can be asked for again.
    play("{'rank': 9, 'winTimes': 1, 'loseTimes': 2, 'restArTimes': 5, 'arenaReward': 1}",
         {
             {[] { arena().getFightList(); },
              "arenaFind",
              "{'rank': -1, " + roles,
              {GBE_ARENA_FIGHT_LIST},
              [] {
                  EXPECT_EQ(column(arena().m_fightList, "rank"), "3 5 7");
                  EXPECT_EQ(arena().m_rank, 9);
              }},
             {[] { arena().getFightList(); },
              "arenaFind",
              "{'rank': 11}",
              {GBE_ARENA_FIGHT_LIST},
              standsAt(11, false, 1, 5)},
             {[] { arena().getRankList(); },
              "arenaRank",
              "{" + roles,
              {GBE_ARENA_RANK_LIST},
              [] { EXPECT_EQ(column(arena().m_rankList, "rank"), "7 3 5"); }},
             {fight,
              "arenaPK pkRid=r7",
              "{'rank': 7, 'winTimes': 2, 'restTimes': 4}",
              {GBE_ARENA_FIGHT_RESULT},
              standsAt(7, true, 2, 4)},
             {fight,
              "arenaPK pkRid=r7",
              "{'rank': 0, 'restTimes': 4}",
              {GBE_ARENA_FIGHT_RESULT},
              standsAt(9, false, 1, 4)},
             {[] { arena().addFightTimes(2); },
              "arenaSupply count=2",
              "{'restArTimes': 7, 'arenaSupTimes': 2}",
              {GBE_ARENA_TIMES_ADDED},
              [] { EXPECT_EQ(std::pair(arena().m_restArTimes, arena().m_arenaSupTimes), std::pair(7, 2)); }},
             {[] { arena().addFightTimes(1); },
              "arenaSupply count=1",
              "{'fail': 1}",
              {tip("pk4")},
              standsAt(9, false, 1, 5)},
             {[] { arena().requestReward(); },
              "arenaReward",
              "{'stones': [{'type': 5, 'itemID': 'stone', 'pos': 0, 'count': 20}]}",
              {GBE_ARENA_REWARD_HOME, GBE_ARENA_REWARD},
              [] {
                  EXPECT_EQ(countInBag("stone"), 20);
                  EXPECT_EQ(thePlayer().queryInt("arenaReward"), 0);
              }},
             {[] { arena().requestReward(); },
              "arenaReward",
              "{'kitbagFull': 2}",
              {tip("quest02")},
              [] { EXPECT_EQ(thePlayer().queryInt("arenaReward"), 1); }},
         });
}

}  // namespace
