/*
 * Checks the requests of the activities against scripted server answers: the command sent, the
 * events and tips heard, and the state left behind. The tables given to play pair a request with
 * its answer and a check, and their rows start from the login values given first. The devils and
 * the bandits share one Activities object, so m_isThief decides which commands and counters
 * several requests use. Further tests cover the server clock, the reward, and the announcements
 * and cards that come with the login.
 */
#include "Classes/entity/Activities.h"

#include "Classes/entity/AnnouncementList.h"
#include "Classes/entity/LoginReward.h"
#include "tests/Classes/entity/StockedTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class ActivitiesTest : public StockedTest {
protected:
    static Activities& activities() { return *thePlayer().m_activities; }

    // The activities are looked up when the returned function runs, not when the table is built.
    // m_fail is cleared before sending, so a later true comes from the answer.
    static std::function<void()> send(void (Activities::*request)(), bool bandits = false) {
        return [=] {
            activities().m_isThief = bandits;
            activities().m_fail = false;
            (activities().*request)();
        };
    }

    // A counter that the request should leave alone is expected as 0, its value after the login.
    static std::function<void()> countsAre(int inspirations, int supplies, int arrests) {
        return [=] {
            EXPECT_EQ(activities().m_inspireCount, inspirations);
            EXPECT_EQ(activities().m_supplyCount, supplies);
            EXPECT_EQ(activities().m_remainArrestCount, arrests);
        };
    }

    static std::function<void()> failIs(bool fail) {
        return [fail] { EXPECT_EQ(activities().m_fail, fail); };
    }
};

TEST_F(ActivitiesTest, EachActivityHasItsOwnCommandsAndCounters) {
    constexpr bool kBandits = true;
    // Carries both sets of counters at once, 1 and 2 for the devils, 3 and 4 for the bandits, so
    // reading the wrong key shows up as a wrong number. The 5 arrests are shared.
    const std::string state =
        R"({'chDAStrLCount': 1, 'addChDLastCount': 2, 'remainHeartenCount': 3, 'addStr': 15,
        'remainSupplyCount': 4, 'remainArrestCount': 5, 'devStr': 6, 'devDef': 7, 'devHp': 8, 'fail': 0})";
    const HeardList inspired{tip("demonlord1", {"15@yellow_1"}), GBE_ACTIVITY_INSPIRE};
    play("{'devilsReward': 7}",
         {
             {send(&Activities::requestDevilsAction, kBandits),
              "showDevils",
              state,
              {GBE_DEVILS_ACTIVITY},
              all(countsAre(1, 2, 5), playerHas("{'devilsReward': 1}"),
                  [] { EXPECT_THAT(activities().m_devil, FieldsAre(6, 7, 8)); })},
             {send(&Activities::requestDevilsAction),
              "showDevils",
              "{'fail': 1}",
              {GBE_DEVILS_ACTIVITY},
              all(failIs(true), playerHas("{'devilsReward': 0}"))},
             {send(&Activities::requestThiefAction),
              "showRogue",
              state,
              {GBE_DEVILS_ACTIVITY},
              all(countsAre(3, 4, 5), playerHas("{'devilsReward': 7}"))},
             {send(&Activities::requestInspire), "dAddStr", state, inspired, countsAre(1, 0, 0)},
             {send(&Activities::requestInspire, kBandits), "rogueHearten", state, inspired,
              countsAre(3, 0, 0)},
             {send(&Activities::requestPurchase),
              "dAddChCount",
              state,
              {GBE_ACTIVITY_PURCHASE},
              countsAre(0, 2, 5)},
             {send(&Activities::requestPurchase, kBandits),
              "rogueSupply",
              state,
              {GBE_ACTIVITY_PURCHASE},
              countsAre(0, 4, 5)},
             {send(&Activities::requestFight), "dFight", "{'succ': 0}", {GBE_ACTIVITY_FIGHT}, failIs(true)},
             {send(&Activities::requestFight),
              "dFight",
              "{'succ': 1}",
              {GBE_ACTIVITY_FINISHED},
              failIs(false)},
             {send(&Activities::requestFight, kBandits),
              "arrestRogue",
              "{'succ': 1, 'remainArrestCount': 2}",
              {GBE_ACTIVITY_FIGHT},
              all(countsAre(0, 0, 2), failIs(false))},
         });
}

TEST_F(ActivitiesTest, OneClockFollowsTheServersMilliseconds) {
    login();
    activities().requestAction();
    EXPECT_THAT(pendingRequests(), ElementsAre("getActivity"));
    answer("{'sysTime': 2500, 'pass': 1}");
    EXPECT_EQ(takeHeard(), HeardList{GBE_ACTIVITIES_RECEIVED});
    // 2500 milliseconds are 2 whole seconds, and this request keeps the time 59 seconds behind
    // that: 2 - 59 = -57. requestDevilsAction below takes the whole seconds as they are, dropping
    // the 999 milliseconds.
    EXPECT_EQ(activities().m_sysTime, -57);
    EXPECT_TRUE(activities().m_pass);

    activities().requestDevilsAction();
    answer("{'sysTime': 1780000000999}");
    EXPECT_EQ(activities().m_sysTime, 1780000000);
    step(2.5f);
    // The clock has moved on by 3 after 2.5 seconds, not by 2.
    EXPECT_EQ(activities().m_sysTime, 1780000003);
}

TEST_F(ActivitiesTest, CollectingTheReward) {
    const auto collect = send(&Activities::requestReward);
    // m_fail becomes true once the reward request goes through, even with an empty list, but
    // devilsReward is cleared only if items arrived. A full bag leaves m_fail false and shows
    // quest02, unless the answer also has fail, which silences it. The server time is taken over
    // even when succ is 0: 9000 milliseconds become 9.
    play("{'devilsReward': 1}",
         {
             {collect,
              "getDReward",
              "{'succ': 1, 'itemRewardList': [" + reward("rum", 0, 2) + "]}",
              {tip("demonlord11"), GBE_ACTIVITY_REWARD},
              all(bagIs("2*rum@0"), failIs(true), playerHas("{'devilsReward': 0}"))},
             {collect,
              "getDReward",
              "{'succ': 1, 'itemRewardList': []}",
              {tip("demonlord10"), GBE_ACTIVITY_REWARD},
              all(failIs(true), playerHas("{'devilsReward': 1}"))},
             {collect, "getDReward", "{'succ': 1, 'kitbagFull': 1}", {tip("quest02")}, failIs(false)},
             {collect, "getDReward", "{'succ': 1, 'fail': 1, 'kitbagFull': 1}", {}},
             {collect,
              "getDReward",
              "{'succ': 0, 'sysTime': 9000}",
              {},
              [] { EXPECT_EQ(activities().m_sysTime, 9); }},
         });
}

TEST_F(ActivitiesTest, AnnouncementsAndLoginCardsComeWithTheLogin) {
    const std::string boards = R"({'sAncmtLst': [{'mainTitle': 'Fair winds'}],
                                   'lFRList': [{'itemID': 'rum', 'type': 1, 'pos': 2, 'count': 3}, {}]})";
    Player& player = login(boards);
    EXPECT_EQ(player.m_announcementList->m_announcements.at(0)->queryStr("mainTitle"), "Fair winds");
    // The empty record still gives a card, with an empty item id and zeros, so the cards keep
    // their places in the list.
    EXPECT_THAT(player.m_loginReward->m_cards,
                ElementsAre(FieldsAre("rum", 1, 2, 3), FieldsAre("", 0, 0, 0)));

    play(boards, {{[] { thePlayer().m_loginReward->requestFlip("4"); },
                   "getFReward pos=4",
                   "{'getRList': [" + item("key", 0, 2) + "]}",
                   {GBE_LOGIN_REWARD_FLIPPED},
                   bagIs("2*key@0")}});
}

}  // namespace
