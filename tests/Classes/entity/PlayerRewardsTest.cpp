/*
 * Plays the player's reward, purchase and pub requests against prepared replies. Each step of play
 * starts from the given login record, runs an action, and compares the request text, the events
 * raised and the state left behind. The replies cover success, refusal and a full bag, since a
 * reward that could not be stored has to stay collectable. The pub tests also fill the list of
 * candidates before each request, as refreshing and recruiting both change it.
 */
#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/Team.h"
#include "tests/Classes/entity/StockedTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using PlayerRewardsTest = StockedTest;

TEST_F(PlayerRewardsTest, SigningIn) {
    const auto signIn = [] { thePlayer().sendSignIn(); };
    // Marks the day as signed before sending. The request is the same, but the success tip is no
    // longer shown.
    const auto signInAgain = [] {
        thePlayer().m_json["isSign"] = 1;
        thePlayer().sendSignIn();
    };
    const auto collect = [] { thePlayer().sendGetSignReward("d2"); };
    // The first reply holds a member 'other' that the player lacks, and it must not be taken over.
    // A reply for the unknown d9 leaves that reward locked, and a full bag leaves d2 to be
    // collected.
    play("{'isSign': 0, 'isSignTime': 0, 'signList': {'d1': 1, 'd2': 0}}",
         {
             {signIn,
              "signIn",
              "{'isSign': 1, 'isSignTime': 1, 'other': 1}",
              {tip("login32"), GBE_SIGNED_IN},
              all(playerHas("{'isSign': 1, 'other': null}"), firedWith(GBE_SIGNED_IN, 1))},
             {signInAgain, "signIn", "{'isSignTime': 1}", {GBE_SIGNED_IN}},
             {collect,
              "getSignReward signID=d2",
              "{'signID': 'd2', 'isSignTime': 1, 'goodsList': [" + item("rum", 0) + "]}",
              {GBE_SIGN_REWARD},
              all(bagIs("rum@0"), firedWith(GBE_SIGN_REWARD, 1),
                  [] {
                      EXPECT_EQ(thePlayer().getRewardState("d2"), REWARD_TAKEN);
                      // d1 was taken at login and d2 just now, so nothing is left to collect.
                      EXPECT_FALSE(thePlayer().getIsNeedGetReward());
                  })},
             {collect,
              "getSignReward signID=d2",
              "{'signID': 'd9'}",
              {GBE_SIGN_REWARD},
              [] { EXPECT_EQ(thePlayer().getRewardState("d9"), REWARD_LOCKED); }},
             {collect,
              "getSignReward signID=d2",
              "{'kitbagFull': 1, 'signID': 'd2'}",
              {tip("quest02")},
              [] { EXPECT_TRUE(thePlayer().getIsNeedGetReward()); }},
         });
}

TEST_F(PlayerRewardsTest, DailyActivities) {
    // The numbered members are limits by VIP level and 'num' is the points: at level 1, sail may
    // be done 3 times for 5 points each, which gives 15.
    setTable("day_activity", R"({'sail': {'0': 2, '1': 3, 'num': 5}, 'pub': {'1': 2},
        'richang_1': {'num': 90}, 'richang_2': {'num': 20}, 'richang_3': {'num': 21}})");
    const std::string today = R"({'vipLevel': 1, 'score': 20, 'liveRewards': ['richang_1'],
        'liveList': [{'liveID': 'sail', 'count': 3}, {'liveID': 'pub', 'count': 1}]})";
    Player& player = login(today);
    EXPECT_EQ(player.getLiveMax("sail"), "3");
    EXPECT_EQ(player.getLiveActivity("sail"), "15");
    EXPECT_EQ(player.getLiveProcess("pub"), "1");
    EXPECT_TRUE(player.getIsLiveComplete("sail"));
    // Done once out of the 2 times that level 1 allows.
    EXPECT_FALSE(player.getIsLiveComplete("pub"));
    EXPECT_FALSE(player.getIsLiveComplete("unknown"));
    // Listed as collected, which counts before the score: 20 would not reach its 90.
    EXPECT_EQ(player.getLiveRewardState("richang_1"), REWARD_TAKEN);
    // A score equal to the needed 20 is enough, while 21 is still locked. An ID that is not in the
    // table counts as locked too.
    EXPECT_EQ(player.getLiveRewardState("richang_2"), REWARD_READY);
    EXPECT_EQ(player.getLiveRewardState("richang_3"), REWARD_LOCKED);
    EXPECT_EQ(player.getLiveRewardState("richang_4"), REWARD_LOCKED);

    const auto collect = [] { thePlayer().sendGetLiveReward("richang_2"); };
    // After richang_2 is collected, the remaining reward is out of reach, so none is due. With a
    // full bag it stays due.
    play(today, {
                    {collect,
                     "getLiveReward rewardID=richang_2",
                     "{'rewardID': 'richang_2', 'itemList': [" + item("key", 0) + "]}",
                     {GBE_LIVE_REWARD},
                     all(bagIs("key@0"), [] { EXPECT_FALSE(thePlayer().getIsLiveNeedReward()); })},
                    {collect,
                     "getLiveReward rewardID=richang_2",
                     "{'kitbagFull': 1}",
                     {tip("quest02")},
                     [] { EXPECT_TRUE(thePlayer().getIsLiveNeedReward()); }},
                });
}

TEST_F(PlayerRewardsTest, FestivalGifts) {
    setTable("midAut", "{'a': {'id': 'hamper'}}");
    login().getMedals("");
    // An empty gift ID sends no request.
    EXPECT_THAT(pendingRequests(), IsEmpty());
    // Without a status from the login, a gift counts as taken, so it is not offered.
    EXPECT_EQ(thePlayer().getMidAutState("a"), FESTIVAL_GIFT_TAKEN);

    const auto collect = [] { thePlayer().getMedals("a"); };
    // The goods ID comes from the row 'a' of the table, not from the name of the gift.
    const std::string request = "shopping count=1 goodsID=hamper";
    // Success moves the status from 1 to 2 on the player's side, as the reply does not hold it.
    // When a reply has both 'fail' and 'kitbagFull', the tip for the failure wins, and a full bag
    // alone keeps the status at 1.
    play("{'giftBagStatus': {'a': 1}}",
         {
             {collect,
              request,
              "{'goodsList': [" + item("hamper", 0) + "]}",
              {GBE_ITEM_PURCHASED},
              all(bagIs("hamper@0"), playerHas("{'giftBagStatus': {'a': 2}}"),
                  firedWith(GBE_ITEM_PURCHASED, true))},
             {collect, request, "{'fail': 1, 'kitbagFull': 1}", {tip("recharge7")}},
             {collect,
              request,
              "{'kitbagFull': 1}",
              {tip("shop04")},
              playerHas("{'giftBagStatus': {'a': 1}}")},
         });
}

TEST_F(PlayerRewardsTest, BuyingCounters) {
    const auto cat = [] { thePlayer().fortuneCat(2); };
    const auto tries = [] { thePlayer().buyRobTime(3); };
    const auto power = [] { thePlayer().addSupply(SUPPLY_POWER); };
    // The counters are taken from the reply as they are, not worked out from the amount asked for.
    // The energy supply gets an empty reply and still raises its event, but shows no tip.
    play("{}",
         {
             {cat,
              "fortuneCat count=2",
              "{'fortuneCatTimes': 2}",
              {GBE_FORTUNE_CAT},
              playerHas("{'fortuneCatTimes': 2}")},
             {cat, "fortuneCat count=2", "{'fail': 1}", {tip("main13")}},
             {tries,
              "robSupply count=3",
              "{'robTimes': 8, 'robSupTimes': 3}",
              {GBE_ROB_TIMES_BOUGHT},
              playerHas("{'robTimes': 8, 'robSupTimes': 3}")},
             {tries, "robSupply count=3", "{'fail': 1}", {tip("showroom10")}},
             {power,
              "energySupply type=1",
              "{'powerSupTimes': 1, 'supCostP': 40}",
              {tip("main05"), GBE_SUPPLY_ADDED},
              playerHas("{'powerSupTimes': 1, 'supCostP': 40}")},
             {power, "energySupply type=1", "{'fail': 1}", {tip("main08")}},
             {[] { thePlayer().addSupply(SUPPLY_ENERGY); }, "energySupply type=0", "{}", {GBE_SUPPLY_ADDED}},
         });
}

class PubTest : public StockedTest {
protected:
    /// Sends a request while the pub offers the candidates 0, 1 and 2.
    static std::function<void()> inPub(std::function<void(Player&)> send) {
        // The sender is copied because the returned function runs long after this call has ended.
        // The candidates are set when it runs, so they go to the player of that step.
        return [send] {
            thePlayer().updatePubInfo(parsed("[{'idx': 0}, {'idx': 1, 'name': 'Mary'}, {'idx': 2}]"));
            send(thePlayer());
        };
    }

    static std::function<void()> candidatesAre(const std::vector<int>& expected) {
        // Copied as well: callers pass a temporary list that is gone before the check runs.
        return [expected] {
            std::vector<int> indices;
            for (const auto& candidate : thePlayer().m_partners)
                indices.push_back(candidate->queryInt("idx"));
            // Compares the order too, not just which candidates are left.
            EXPECT_THAT(indices, ElementsAreArray(expected));
        };
    }
};

TEST_F(PubTest, RefreshingReplacesTheCandidates) {
    const auto refresh = inPub([](Player& player) { player.getPubInfo(1); });
    // std::function calls a member function on the player it is given, so no lambda is needed.
    const auto fast = inPub(&Player::requipFastAdv);
    // The count of the used item is what remains: a bag with 2 rum ends with 1.
    const std::string offer = "'useItem': [" + item("rum", 0, 1) + "], 'pInfo': [{'idx': 5}]";
    // An empty list from a normal refresh still raises both events, along with a warning. With
    // 'noSuperAvail' the offer in the reply is ignored completely: the old candidates stay and the
    // rum is not used up. As with the gifts, 'fail' goes before 'kitbagFull'.
    play("{" + bagOf({item("rum", 0, 2)}) + "}",
         {
             {refresh,
              "pubInfo type=1",
              "{" + offer + "}",
              {GBE_PUB_REPUTE_REFRESHED, GBE_PUB_INFO},
              all(candidatesAre({5}), bagIs("rum@0")),
              {GBE_PUB_UPDATE_END}},
             {refresh,
              "pubInfo type=1",
              "{'pInfo': []}",
              {GBE_PUB_REPUTE_REFRESHED, GBE_PUB_INFO},
              [&] { EXPECT_THAT(takeWarnings(), ElementsAre("Refresh success,but not have adventurers.")); },
              {GBE_PUB_UPDATE_END}},
             // A pub that waits for the list hears of a failure too, and asks again at the next visit.
             {refresh,
              "pubInfo type=1",
              "{'kitbagFull': 1}",
              {tip("recruit20")},
              candidatesAre({0, 1, 2}),
              {GBE_PUB_UPDATE_END}},
             // The pub rolls made-up offers until it hears how the fast refresh ended, failures too.
             {fast,
              "pubRefresh",
              "{" + offer + "}",
              {GBE_PUB_FAST_REFRESHED},
              all(candidatesAre({5}), bagIs("rum@0")),
              {GBE_PUB_UPDATE_END}},
             {fast,
              "pubRefresh",
              "{'noSuperAvail': 1, " + offer + "}",
              {GBE_PUB_FAST_REFRESHED},
              all(candidatesAre({0, 1, 2}), bagIs("2*rum@0")),
              {GBE_PUB_UPDATE_END}},
             {fast,
              "pubRefresh",
              "{'fail': 1, 'kitbagFull': 1}",
              {tip("recruit21", {"5"}), GBE_PUB_UPDATE_END},
              {},
              {GBE_PUB_UPDATE_END}},
             {fast,
              "pubRefresh",
              "{'kitbagFull': 1}",
              {tip("recruit20"), GBE_PUB_UPDATE_END},
              {},
              {GBE_PUB_UPDATE_END}},
         });
}

TEST_F(PubTest, RecruitingGivesATeammateOrASoul) {
    const auto recruit = inPub([](Player& player) { player.recruitPartner(1); });
    const auto joined = [&](bool isSuper, int strength) {
        // Both arguments are copied because the check runs after joined has returned; lastArg
        // needs the captured fixture.
        return [=, this] {
            Teammate* mary = thePlayer().m_team->getTeamateByID("p9");
            // Event, team and last recruit must all refer to one and the same teammate, not to
            // copies.
            ASSERT_EQ(lastArg(GBE_ADVENTURER_RECRUITED).as<Teammate*>(), mary);
            EXPECT_EQ(thePlayer().m_lastRecruit.get(), mary);
            // The reply has no name; it is carried over from the candidate with index 1.
            EXPECT_EQ(mary->queryStr("name"), "Mary");
            // A super recruit takes the strength 8 from 'pList', an ordinary one keeps the 1 from
            // 'partner'.
            EXPECT_EQ(mary->queryInt("str"), strength);
            EXPECT_EQ(mary->m_isSuper, isSuper);
            EXPECT_EQ(thePlayer().m_superRecruited, isSuper);
            // The recruited candidate leaves the pub, and the others keep their indices.
            candidatesAre({0, 2})();
        };
    };
    // The text stops inside 'partner', so that each step can add members before closing both
    // braces.
    const std::string mary =
        "{'pIdx': 1, 'pList': [{'pID': 'p9', 'str': 8}], 'partner': {'pID': 'p9', 'ranks': 1, 'str': 1";
    // A soul in the reply goes to the bag, and the candidate stays in the pub because nobody
    // joined.
    play("{}", {
                   {recruit, "recruit pIdx=1", mary + "}}", {GBE_ADVENTURER_RECRUITED}, joined(false, 1)},
                   {recruit,
                    "recruit pIdx=1",
                    mary + ", 'isSuper': 1}}",
                    {GBE_ADVENTURER_RECRUITED},
                    joined(true, 8)},
                   {recruit,
                    "recruit pIdx=1",
                    "{'pIdx': 1, 'soul': " + item("soul", 0) + "}",
                    {GBE_TEAMMATE_RECRUITED},
                    all(candidatesAre({0, 1, 2}), bagIs("soul@0"))},
                   {recruit,
                    "recruit pIdx=1",
                    "{'pIdx': 7}",
                    {},
                    [&] {
                        // No candidate has index 7, so the reply raises no event and only leaves
                        // these two warnings.
                        EXPECT_THAT(takeWarnings(),
                                    ElementsAre("This adventurer is not exist", HasSubstr("index is '7'")));
                    }},
                   {recruit, "recruit pIdx=1", "{'kitbagFull': 1}", {tip("recruit20")}},
               });
}

}  // namespace
