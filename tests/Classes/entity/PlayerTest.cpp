/*
 * Feeds server replies and pushed events to a logged-in player, then compares the player's state,
 * the events and dialogs heard, and the requests still waiting. Some tests make these steps by
 * hand: login, a call or an answer, then the checks. Others give play a table of actions, expected
 * requests, replies and results. takeHeard drains what has gathered since its last call, so the
 * order of actions and checks matters. Lambdas look the player up through thePlayer() when they
 * run, because a new login can come between their creation and their call.
 */
#include "Classes/GBEvent.h"
#include "Classes/TimerMgr.h"
#include "Classes/entity/Arena.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/TipManager.h"
#include "Classes/network/Reply.h"
#include "tests/Classes/entity/StockedTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayerTest = StockedTest;

// The two logins are opposites. Both replies carry a cumulatePayMoney of 60, but only the first,
// which also has a giftBagStatus, leaves 60 in the player; the second leaves 0. An empty
// giftBagStatus is enough for m_hasGiftBag, whereas an empty worldLst does not count as a new
// message.
TEST_F(PlayerTest, TakesItsStateFromTheLoginReply) {
    Player& player = login(R"({'tmpVipDue': 1, 'vipLevel': 3, 'isFirst': 1, 'tMaxCount': 2, 'stMaxCount': 3,
        'worldLst': [{'name': 'Ben', 'sentence': 'Ahoy'}], 'giftBagStatus': {}, 'cumulatePayMoney': 60,
        'dAncmtList': [{'id': 'n1'}], 'level': 29, 'taskList': [{'resID': 'quest_yd_10', 'state': 0}]})");
    EXPECT_EQ(takeHeard(), HeardList{tip("inventory37", {"3"})});
    EXPECT_EQ(player.m_vipInfo->queryInt("isFirst"), 1);
    EXPECT_EQ(player.m_team->m_tMaxCount, 2);
    EXPECT_EQ(player.m_dock->m_stMaxCount, 3);
    EXPECT_EQ(player.getWorldMsg().at(0).sentence, "Ahoy");
    EXPECT_EQ(player.m_cumulatePayMoney, 60);
    EXPECT_EQ(TipManager::instance()->notices().back().id, "n1");
    EXPECT_TRUE(player.m_newWorldMsg && player.m_hasGiftBag && player.getIsNewbie() && player.getIsLimit());

    // Nothing of the first login may show through here: the four flags that were just true are all
    // expected to be false, and no tip is heard.
    Player& veteran = login(R"({'worldLst': [], 'cumulatePayMoney': 60, 'level': 30,
                                'taskList': [{'resID': 'quest_lv_02', 'state': 0}]})");
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(veteran.m_cumulatePayMoney, 0);
    EXPECT_FALSE(veteran.m_newWorldMsg || veteran.m_hasGiftBag || veteran.getIsNewbie() ||
                 veteran.getIsLimit());
}

TEST_F(PlayerTest, LoggingOutEndsEveryTimerRegistrationAndRequest) {
    // Taken before the login, so that the comparison at the end covers what the player itself
    // registers. A listener left behind by clearPlayer would make the later count larger.
    const size_t registrations = GBEvent::instance()->registrationCount();
    Player* player = &login("{'recoverTime': 1, 'dAncmtList': []}");
    // While a player exists, createPlayer returns that same object, so pointers taken at login
    // stay good after a second call.
    EXPECT_EQ(EntityMgr::instance()->createPlayer(parsed("{'level': 99}")), player);
    int ticks = 0;
    // This timer and the sign-in request are both still open when the player is cleared. A tick
    // during step(3), or an event from the late reply, would show up in the checks below.
    TimerMgr::instance()->setTimer([&ticks] { ++ticks; }, this, 1.0f, 1.0f);
    player->sendSignIn();

    EntityMgr::instance()->clearPlayer();
    answer("{'coin': 5, 'isSignTime': 1, 'svrEvtLst': [{'pos': 3}]}");
    step(3);
    EXPECT_EQ(currentPlayer(), nullptr);
    EXPECT_EQ(TipManager::existingInstance(), nullptr);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(GBEvent::instance()->registrationCount(), registrations);
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_THAT(pendingRequests(), IsEmpty());
}

TEST_F(PlayerTest, SynchronisesOnceWheneverTheCountdownEnds) {
    Player& player = login("{'recoverTime': 2}");
    step(1.5f);
    EXPECT_EQ(player.getNextRecoverTime(), "00:01");
    EXPECT_THAT(pendingRequests(), IsEmpty());
    // Four seconds run well past the half second that is left, yet one request is expected: an
    // ended countdown must not ask again while its reply is outstanding.
    step(4);
    EXPECT_THAT(pendingRequests(), ElementsAre("synchData"));

    answer(synchReply("{'recoverTime': 3726}"));
    // After one second 3725 remain, which is 1 hour, 2 minutes and 5 seconds. The text has minutes
    // and seconds only, so the hour is dropped and 02:05 is left, not 62:05.
    step(1);
    EXPECT_EQ(player.getNextRecoverTime(), "02:05");
}

TEST_F(PlayerTest, SynchronisationRefreshesTheCountersAndANewDayResetsAllTheirCopies) {
    const auto synch = [] { thePlayer().synchData(); };
    // Takes the list by value and appends the five events common to both synchronisations, so a
    // step names only what is heard before them.
    const auto afterSynch = [](HeardList heard) {
        heard.insert(heard.end(), {GBE_POWER_CHANGED, GBE_HOME_POWER_CHANGED, GBE_SYNCH_DATA_DONE,
                                   GBE_SHIP_AVATAR_SYNCH, GBE_REWARD_TASK_TIMES_UPDATED});
        return heard;
    };
    // The four purchase counters live in four objects: the player, the dock, the arena and the
    // mission zone. Checking them with one number catches a reset that misses a copy.
    const auto bought = [](int times) {
        return [times] {
            EXPECT_EQ(thePlayer().queryInt("powerSupTimes"), times);
            EXPECT_EQ(thePlayer().m_dock->queryInt("foodSupTimes"), times);
            EXPECT_EQ(thePlayer().m_arena->m_arenaSupTimes, times);
            EXPECT_EQ(thePlayer().m_missionZone->m_jyReTimes, times);
        };
    };
    // The first reply names none of the four purchase counters, so they keep the 2 from login. The
    // second, with VipRefesh true, brings all of them to 0. It also shows that arenaReward is
    // stored as a flag: 3 becomes 1.
    play("{'powerSupTimes': 2, 'foodSupTimes': 2, 'arenaSupTimes': 2, 'jyReTimes': 2}",
         {
             {synch, "synchData",
              synchReply("{'jyReDoneMission': true, 'restArTimes': 4, 'ssfreeRefresh': 1, 'robTimes': 5, "
                         "'canPrayer': 1}"),
              afterSynch({}),
              all(bought(2), playerHas("{'robTimes': 5, 'canPrayer': 1}"),
                  [] {
                      EXPECT_EQ(thePlayer().m_arena->m_restArTimes, 4);
                      EXPECT_EQ(thePlayer().m_warehouse->m_freeRefreshTimes, 1);
                  })},
             {synch, "synchData",
              synchReply("{'VipRefesh': true, 'jyReDoneMission': false, 'arenaReward': 3}"),
              afterSynch({GBE_ELITE_MISSIONS_REFRESHED, GBE_RANK_UPDATED}),
              all(bought(0), playerHas("{'arenaReward': 1}"))},
         });
}

// The order of the events is the point: GBE_CHARGE_SUCCESS comes last, so whoever listens to it
// already sees the new coin, money and prestige. Food goes to the dock and not to the player's own
// record, and a powerB of 9 ends up as 0 while powerA keeps its 4.
TEST_F(PlayerTest, EveryReplyRefreshesTheWalletBeforeItsOwnHandlerRuns) {
    play("{}",
         {
             {[] { thePlayer().charge(100); },
              "setWallet coin=1000 money=200 prestige=50 test=1",
              "{'coin': 5, 'money': 6, 'prestige': 7, 'powerA': 4, 'powerB': 9, 'food': 8, 'endu': 9, "
              "'keltraLCount': 2}",
              {GBE_COIN_CHANGED, GBE_HOME_COIN_CHANGED, GBE_GOLD_CHANGED, GBE_HOME_GOLD_CHANGED,
               GBE_HOME_PRESTIGE_CHANGED, GBE_PRESTIGE_CHANGED, GBE_POWER_CHANGED, GBE_HOME_POWER_CHANGED,
               GBE_ENDURANCE_CHANGED, GBE_FOOD_CHANGED, GBE_CHARGE_SUCCESS},
              all(playerHas(
                      "{'coin': 5, 'money': 6, 'prestige': 7, 'powerA': 4, 'powerB': 0, 'keltraLCount': 2}"),
                  [] { EXPECT_EQ(thePlayer().m_dock->queryInt("food"), 8); })},
         });
}

TEST_F(PlayerTest, ALevelComesWithItsExperienceAndEachIsACount) {
    login("{'level': 12, 'exp': 5, 'maxExp': 90}");
    // The bad replies lack one or both experience members, hold a negative number, a number too
    // large for a 32-bit int, or a string in place of a number. The level has to be 12 after each
    // of them, so the whole reply is checked before the level is changed.
    for (const char* bad :
         {"{'level': 13}", "{'level': 13, 'exp': 1}", "{'level': 13, 'exp': 1, 'maxExp': -1}",
          "{'level': 1e12, 'exp': 1, 'maxExp': 2}", "{'level': 13, 'exp': '1', 'maxExp': 2}"}) {
        EXPECT_THROW(takeLevel(parsed(bad)), net::BadReply) << bad;
        EXPECT_EQ(thePlayer().level(), 12) << bad;
    }
    EXPECT_THROW(takeFightValue(parsed("{'roleFightValue': -1}")), net::BadReply);
    takeLevel(parsed("{'level': 13, 'exp': 1, 'maxExp': 99}"));
    EXPECT_EQ(thePlayer().level(), 13);
    EXPECT_EQ(thePlayer().queryInt("maxExp"), 99);
}

TEST_F(PlayerTest, ALevelAnnouncesWhatItOpens) {
    setTable("cat_levelAndCount", "{'10': {'count': 2}, '15': {'count': 3}, '40': {'count': 8}}");
    setTable("new_func_level",
             "{'training': {'level': 15}, 'reward': {'level': 16}, 'lists': {'level': 17}}");
    // The count belongs to the highest table level that the player has reached: 9 is below the
    // first entry and gives 0, 19 falls back to the entry for 15 and gives 3, and 55 stays at the
    // last entry's 8.
    for (const auto& [level, uses] : {std::pair{9, 0}, {10, 2}, {19, 3}, {55, 8}}) {
        EXPECT_EQ(login("{'level': " + std::to_string(level) + "}").m_catMaxCount, uses) << level;
    }

    Player& player = login("{'level': 14}");
    // The steps run on one player and build on each other. Setting 14 again is no rise, so only
    // the home screen is told. Reaching 15 raises the cat count from 2 to 3 and opens the
    // training, hence two more events beside the level-up.
    const std::pair<int, HeardList> steps[] = {
        {14, {GBE_HOME_LEVEL_CHANGED}},
        {15, {GBE_HOME_LEVEL_CHANGED, GBE_FORTUNE_CAT, GBE_PLAYER_LEVEL_UP, GBE_FIRST_TRAINING_OPEN}},
        {16, {GBE_HOME_LEVEL_CHANGED, GBE_PLAYER_LEVEL_UP}},
        {17, {GBE_HOME_LEVEL_CHANGED, GBE_PLAYER_LEVEL_UP, GBE_FIRST_ARENA_OPEN}},
    };
    for (const auto& [level, heard] : steps) {
        player.setLevelNum(level, 1, 2);
        EXPECT_EQ(takeHeard(), heard) << level;
    }
    EXPECT_EQ(player.m_catMaxCount, 3);
    // The opening at level 16 has no event of its own. It is recorded instead, both in the local
    // settings and in the player's record, and the two are read through different calls.
    EXPECT_EQ(player.getClientSet("firstRewardOpen"), "1");
    EXPECT_EQ(player.queryInt("firstRewardOpen"), 1);
}

// The value is written to the player's record at once, before any answer, but getClientSet reads
// another store, which stays empty for this key.
TEST_F(PlayerTest, SendingASettingLeavesTheLocalSettingsAlone) {
    login().sendClientSet("hint", "1");
    EXPECT_THAT(pendingRequests(), ElementsAre("clientSet key=hint value=1"));
    EXPECT_EQ(thePlayer().queryStr("hint"), "1");
    EXPECT_EQ(thePlayer().getClientSet("hint"), "");
}

TEST_F(PlayerTest, TellsTheTimeInTheLocalZone) {
    std::tm moment{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is March and prints as 3. A tm_isdst
    // of -1 lets mktime find out about daylight saving, which keeps the expected hour right in any
    // zone.
    moment.tm_year = 126, moment.tm_mon = 2, moment.tm_mday = 4, moment.tm_hour = 9, moment.tm_min = 5;
    moment.tm_isdst = -1;
    // The fraction is cut off, not rounded: 7.9 seconds past the minute print as 07.
    EXPECT_EQ(Player::getTime(std::mktime(&moment) + 7.9), "3 - 4   9:05:07");
}

TEST_F(PlayerTest, OffersToBuyAnAvatarThatHasRunOut) {
    setTable("ship_avatar", "{'swan': {'resID': 'swan', 'name': 'Swan', 'price': 100}}");
    Player& player = login();
    player.showTimeLimitMessageBox(parsed("{'resID': 'swan'}"));
    // Declining sends nothing, and the same answer handler still serves the next click, so the box
    // need not be shown again.
    click(MBCLICK_NO);
    EXPECT_THAT(pendingRequests(), IsEmpty());
    click(MBCLICK_YES);
    EXPECT_THAT(pendingRequests(), ElementsAre("buyFashion sfID=swan"));

    // One short of the price of 100, so Yes now leads to the charge box instead of a purchase. An
    // avatar missing from the table still gets a box, with an empty name, and Yes on that one
    // opens no further dialog.
    player.m_json["money"] = 99;
    click(MBCLICK_YES);
    player.showTimeLimitMessageBox(parsed("{'resID': 'unknown'}"));
    click(MBCLICK_YES);
    EXPECT_EQ(takeHeard(),
              (HeardList{messageBox("ship35", {"Swan"}), chargeBox("ship31"), messageBox("ship35", {""})}));
}

TEST_F(PlayerTest, OnlyAWonBattleOrASweepBringsRewards) {
    Player& player = login("{'partnerList': [{'pID': 'p1', 'ranks': 1, 'exp': 0}]}");
    // The reference is kept across all three results, so the rewards have to change this teammate
    // in place and not put a new one in the list.
    const Teammate& teammate = *player.m_team->getTeamateByID("p1");
    const auto result = [](const std::string& more, int exp) {
        return parsed("{" + more + ", 'partnerRewardList': [{'pID': 'p1', 'exp': " + std::to_string(exp) +
                      "}]}");
    };
    // A win of 2 is not a victory: neither the partner's experience nor the roleFightValue of 1 is
    // taken, and the latter still reads 500 after the next result.
    player.onMISSION_DoMission_RequestCB(result("'win': 2, 'roleFightValue': 1", 5));
    EXPECT_EQ(teammate.queryInt("exp"), 0);
    player.onMISSION_DoMission_RequestCB(result("'win': 1", 5));
    EXPECT_EQ(teammate.queryInt("exp"), 5);
    EXPECT_EQ(player.queryInt("roleFightValue"), 500);

    // A sweep has no win member and is rewarded all the same. The partner's exp is a new total,
    // not a gain: it goes from 5 to 9, not to 14.
    player.onMISSION_Sweep_RequestCB(
        result("'level': 12, 'exp': 40, 'maxExp': 100, 'roleFightValue': 510, 'itemRewardList': [" +
                   reward("rum", 0, 2) + "]",
               9));
    EXPECT_EQ(teammate.queryInt("exp"), 9);
    all(bagIs("2*rum@0"), playerHas("{'exp': 40, 'roleFightValue': 510}"))();
}

TEST_F(PlayerTest, PushedEventsChangeThePlayer) {
    const auto vipLevelIs = [](int level) { return [level] { EXPECT_EQ(thePlayer().vipLevel(), level); }; };
    // With eType 16 only the VIP level is taken and the score stays 3, while eType 0 also takes
    // the score of 9. A pushed liveList is merged by liveID: a gets its count, b stays and c is
    // added. With liveClear the old entries, the rewards and the score go first, so only c
    // remains.
    const std::tuple<std::string, HeardList, std::function<void()>> cases[] = {
        {"{'eType': 16, 'vipLevel': 5, 'score': 9}",
         {tip("inventory37", {"5"})},
         all(vipLevelIs(5), playerHas("{'score': 3}"))},
        {"{'eType': 0, 'vipLevel': 4, 'score': 9}",
         {GBE_VIP_LEVEL_UP},
         all(vipLevelIs(4), playerHas("{'score': 9}"))},
        {"{'eType': 18, 'bean': {'lastVipLevel': 0, 'vipLevel': 2}}", {GBE_VIP_LEVEL_UP}, vipLevelIs(2)},
        {"{'eType': 19, 'cumulatePayBean': {'money': 30, 'giftBagStatus': {'a': 1}}}",
         {},
         [] {
             EXPECT_EQ(thePlayer().m_cumulatePayMoney, 30);
             EXPECT_TRUE(thePlayer().getIsMidAutReward());
         }},
        {"{'liveList': [{'liveID': 'c', 'count': 1}, {'liveID': 'a', 'count': 2}]}",
         {},
         playerHas(
             "{'liveList': [{'liveID': 'a', 'count': 2}, {'liveID': 'b'}, {'liveID': 'c', 'count': 1}]}")},
        {"{'liveClear': 1, 'liveList': [{'liveID': 'c'}]}",
         {},
         playerHas("{'liveList': [{'liveID': 'c'}], 'liveRewards': [], 'score': 0}")},
        {"{'giftList': [{'giftID': 'g2'}]}",
         {},
         playerHas("{'giftList': [{'giftID': 'g1'}, {'giftID': 'g2'}]}")},
        {"{'pos': 44, 'friendMaxCount': 25, 'worldLst': [{'name': 'Ben', 'sentence': 'Ahoy'}]}",
         {},
         [] {
             EXPECT_EQ(thePlayer().m_warehouse->m_wareMaxCount, 44);
             EXPECT_EQ(thePlayer().m_friendMaxCount, 25);
             EXPECT_EQ(thePlayer().getWorldMsg().size(), 1u);
             EXPECT_TRUE(thePlayer().m_newWorldMsg);
         }},
    };
    for (const auto& [event, heard, check] : cases) {
        SCOPED_TRACE(event);
        // Each case starts from this same login, so no event can lean on what an earlier one left
        // behind.
        login(R"({'score': 3, 'liveList': [{'liveID': 'a'}, {'liveID': 'b'}], 'liveRewards': ['richang_1'],
                  'giftList': [{'giftID': 'g1'}]})");
        push(event);
        EXPECT_EQ(takeHeard(), heard);
        check();
    }
}

}  // namespace
