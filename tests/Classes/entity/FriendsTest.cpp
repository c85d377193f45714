/*
 * Checks what visits, prayers, gifts, chat and friend lists make of the server's replies. The
 * exchanges build on two wrappers: atHome() fills the friend list and then sends, while atBens()
 * first completes a visit to Ben. play() logs in anew for each run, so the wrappers set the state
 * up again every time and the helpers look the player up when they are called. Level changes
 * follow from one small table and from starting values just below its borders. Where the clock or
 * a single sequence matters, a test drives login() and answer() itself.
 */
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Friend.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/TreasureList.h"
#include "engine/base/Clock.h"
#include "tests/Classes/entity/StockedTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Ben's home: one ship, whose cabin holds his only teammate.
const std::string kBensHome = R"('rid': 'ben', 'rName': 'Ben', 'fKeltraLCount': 3, 'prayer': 1, 'trapMax': 4,
    'partnerList': [{'pID': 'p1', 'ranks': 1}],
    'shipList': [{'sID': 's1', 'isUse': true, 'cabinList': [{'pos': 1, 'pID': 'p1'}]}])";

class FriendsTest : public StockedTest {
protected:
    void SetUp() override {
        StockedTest::SetUp();
        // The borders lie at 100 and 200: an intimacy of 99 is level 1, 100 is level 2 and 200 is
        // level 3. The table is set here so that it is in place before the first login.
        setTable("friend_level", R"({'1': {'min': 0, 'max': 99, 'relation': 10},
            '2': {'min': 100, 'max': 199, 'relation': 20}, '3': {'min': 200, 'max': 999, 'relation': 30}})");
    }

    // Looked up on each call, since every run of play() has a new player and a stored reference
    // would belong to an old one.
    static FriendList& friends() { return *thePlayer().m_friendList; }
    // Dereferences the friend without asking, so rid must be in the list that atHome() fills.
    static int intimacyWith(const char* rid) { return friends().getFriendByID(rid)->queryInt("intimacy"); }
    // For use during a visit: at home m_friendDate is empty and there is nothing to refer to.
    static const FriendDate& host() { return *thePlayer().m_friendDate; }

    /// Sends a request from the player's own home, with Ben and Cat as friends.
    static std::function<void()> atHome(std::function<void(Player&)> send) {
        // Copies send into the returned function, which play() calls several times after the
        // argument itself is gone.
        return [send] {
            // Ben and Cat stand ten below a border, 90 before 100 and 190 before 200, so a small
            // gain lifts them a level. Dan is in the invitation list but is no friend.
            friends().updateValue(parsed(R"({'inviFBeanList': [{'rid': 'dan'}], 'fBeanList': [
                {'rid': 'ben', 'intimacy': 90}, {'rid': 'cat', 'intimacy': 190, 'onLine': 1}]})"));
            send(thePlayer());
        };
    }

    /// Sends it during a visit to Ben.
    std::function<void()> atBens(std::function<void(Player&)> send) {
        // Captures the fixture because it needs answer(), so the returned function must not
        // outlive the test.
        return atHome([=, this](Player& player) {
            player.requipFrendInfo("ben", 1);
            // Completes the visit before sending, which leaves the request of the exchange as the
            // one that waits. Ben stays at 90 and thus in level 1, the starting point for the
            // expectations of every exchange that uses this wrapper.
            answer("{'intimacy': 90, " + kBensHome + "}");
            send(player);
        });
    }
};

// The visit replies cover the ways in which the tip can come out. From 90 a gain of 30 gives 120,
// and the tag names level 2. A gain of 5 gives 95, still level 1, and the tag has a font but no
// text. Without addIntimacy there is no tip at all.
TEST_F(FriendsTest, AVisitShowsTheFriendsHomeUntilItEnds) {
    const auto visit = atHome([](Player& player) { player.requipFrendInfo("ben", 1); });
    const std::string request = "visitFriend friendRid=ben type=1";
    play("{'partnerList': [{'pID': 'p1', 'ranks': 1}]}",
         {
             {visit,
              request,
              "{'intimacy': 120, 'addIntimacy': 30, " + kBensHome + "}",
              {tip("friend12", {"<item437>2@white_1"}), GBE_FRIEND_VISIT},
              [] {
                  Player& player = thePlayer();
                  EXPECT_EQ(host().rName, "Ben");
                  EXPECT_EQ(host().intimacyLevel, "2");
                  // The new value must reach the friend list as well as the host's data.
                  EXPECT_EQ(intimacyWith("ben"), 120);
                  EXPECT_EQ(player.m_friendDock->m_shipMaxCount, 1);
                  EXPECT_EQ(player.m_friendTreasureList->m_trapMax, 4);
                  // Both teams have a teammate "p1", but just Ben's sits in a cabin. The pair of
                  // checks shows that the ships of the host are matched with his own team and
                  // leave the player's teammate of the same id alone.
                  EXPECT_TRUE(player.m_friendTeam->getTeamateByID("p1")->m_inCabin);
                  EXPECT_FALSE(player.m_team->getTeamateByID("p1")->m_inCabin);
                  // Even during a visit the current team is the player's own.
                  EXPECT_EQ(&player.currentTeam(), player.m_team.get());

                  // Leaving releases the host's dock, team and treasure list, so the checks that
                  // read them have to come first.
                  player.setFriendState(false);
                  EXPECT_FALSE(player.m_friendDock || player.m_friendTeam || player.m_friendTreasureList);
              }},
             {visit,
              request,
              "{'intimacy': 95, 'addIntimacy': 5}",
              {tip("friend12", {"@white_1"}), GBE_FRIEND_VISIT}},
             {visit, request, "{'intimacy': 90}", {GBE_FRIEND_VISIT}},
             {atBens([](Player& player) { player.requipFriendDetails(); }),
              "getFriendInfo friendID=ben",
              "{'onLine': 1}",
              {GBE_FRIEND_DETAILS},
              [] { EXPECT_TRUE(friends().getFriendByID("ben")->m_onLine); }},
         });
}

// The same refusal is played from home and from Ben's. What must survive differs: at home no visit
// may have begun, and at Ben's his home must still be the one in use.
TEST_F(FriendsTest, ARefusedVisitLeavesThePlayerInTheHomeThatIsShown) {
    const auto visitCat = [](Player& player) { player.requipFrendInfo("cat", 1); };
    const HeardList refusal{tip("friend9"), GBE_FRIEND_LIST_CHANGED};
    play("{}", {
                   {atHome(visitCat), "visitFriend friendRid=cat type=1", "{'findFail': 9}", refusal,
                    [] {
                        // No part of a visit may be left behind, neither the state nor the host's
                        // data nor his team.
                        EXPECT_FALSE(thePlayer().m_friendState || thePlayer().m_friendDate ||
                                     thePlayer().m_friendTeam);
                        EXPECT_EQ(intimacyWith("cat"), 190);
                    }},
                   {atBens(visitCat), "visitFriend friendRid=cat type=1", "{'findFail': 9}", refusal,
                    [] {
                        // The one ship is Ben's, so the refused visit to Cat has not cleared his
                        // dock.
                        EXPECT_THAT(thePlayer().m_friendDock->m_ships, SizeIs(1));
                        // Sends another request to see whom the model takes for the host. It must
                        // name Ben, not Cat, whose visit was asked for last. The request stays
                        // unanswered until the next login drains the queue.
                        thePlayer().sendPrayer();
                        EXPECT_THAT(pendingRequests(), ElementsAre("prayer friendRid=ben"));
                    }},
               });
}

// The reply names a teammate by an id that exists in both teams, so training must begin in the
// player's team and not in the one on show.
TEST_F(FriendsTest, SynchronisingDuringAVisitUpdatesTheOwnTeam) {
    Player& player = login("{'partnerList': [{'pID': 'p1', 'ranks': 1}]}");
    // A pointer to a member function fits the wrapper's parameter, because std::function calls it
    // on the player that it is given. The second pair of parentheses runs the prepared steps at
    // once, outside play().
    atBens (&Player::synchData)();
    // Answers the synchronisation, as the visit before it was already answered inside atBens().
    answer(synchReply("{'tList': {'p1': 60}}"));
    EXPECT_TRUE(player.m_team->getTeamateByID("p1")->m_inTraining);
    EXPECT_FALSE(player.m_friendTeam->getTeamateByID("p1")->m_inTraining);
}

TEST_F(FriendsTest, PrayingAndHarvesting) {
    // Reads the host when the check runs, not here, where nobody is logged in yet.
    const auto hostsMarks = [](int marks) { return [marks] { EXPECT_EQ(host().prayer, marks); }; };
    const auto ownPool = atHome(&Player::sendPrayer);
    const auto bensPool = atBens(&Player::sendPrayer);
    const auto harvest = atHome(&Player::sendPrayerHarvest);
    // The player's own prayer count starts at 0, so that a prayer at Ben's can be seen to leave it
    // alone. With "fail" 2 the count becomes 5 although the reply names no number: the player's at
    // home, Ben's during a visit. A reply with relation 10, that of level 1, gives a tag without
    // text. One with relation 20 and intimacy 100 names level 2. A full bag must leave isHarvest
    // unset; the login reply has no such member, hence the null.
    play("{'prayer': 0}", {
                              {ownPool,
                               "prayer friendRid=me",
                               "{'rid': 'me', 'prayer': 2, 'canPrayer': 0}",
                               {tip("jiaohu11"), GBE_PRAYER_DONE},
                               playerHas("{'prayer': 2, 'canPrayer': 0}")},
                              {ownPool, "prayer friendRid=me", "{'fail': 1}", {tip("jiaohu13")}},
                              {ownPool,
                               "prayer friendRid=me",
                               "{'fail': 2}",
                               {tip("jiaohu18"), GBE_PRAYER_DONE},
                               playerHas("{'prayer': 5}")},
                              {bensPool,
                               "prayer friendRid=ben",
                               "{'fail': 2}",
                               {tip("jiaohu18"), GBE_PRAYER_DONE},
                               all(hostsMarks(5), playerHas("{'prayer': 0}"))},
                              {bensPool,
                               "prayer friendRid=ben",
                               "{'rid': 'ben', 'prayer': 2, 'relation': 10}",
                               {tip("jiaohu12", {"@white_1"}), GBE_PRAYER_DONE},
                               hostsMarks(2)},
                              {bensPool,
                               "prayer friendRid=ben",
                               "{'rid': 'ben', 'relation': 20, 'intimacy': 100}",
                               {tip("jiaohu12", {"<item437>2@white_1"}), GBE_PRAYER_DONE},
                               [] {
                                   // Intimacy 100 is the lowest value of level 2, so this also
                                   // checks that the border belongs to the higher level.
                                   EXPECT_EQ(host().intimacyLevel, "2");
                                   EXPECT_EQ(intimacyWith("ben"), 100);
                               }},
                              {harvest,
                               "prayerHarvest",
                               "{'earnCoin': 70, 'rewardList': [" + reward("rum", 0, 2) + "]}",
                               {tip("jiaohu14", {"70<item89> Rum x2@white_1"}), GBE_PRAYER_HARVESTED},
                               all(bagIs("2*rum@0"), playerHas("{'isHarvest': 1}"))},
                              {harvest,
                               "prayerHarvest",
                               "{'kitbagFull': 1}",
                               {tip("jiaohu17")},
                               playerHas("{'isHarvest': null}")},
                          });
}

// The target follows the home on show: "ben" during a visit and "me" otherwise, without the caller
// naming it.
TEST_F(FriendsTest, TheFlyingBoxAndTheSeaRaidersConcernTheHomeThatIsShown) {
    // Ends the visit before sending. The request must then name the player, which shows that the
    // target depends on the visit still going on and not on who was visited last.
    const auto expelAfterLeavingBen = atBens([](Player& player) {
        player.setFriendState(false);
        player.expelKeltra();
    });
    // At Ben's the count of raiders goes into the host's data, from 3 down to 2. At home the reply
    // changes the player's own members, and Ben keeps the 90 he had.
    play("{}", {
                   {atBens(&Player::sendFlyBox),
                    "visitBox friendRid=ben",
                    "{'earnCoin': 9}",
                    {tip("jiaohu16", {"9<item89>"}), GBE_FLY_BOX_OPENED}},
                   {atHome(&Player::sendFlyBox),
                    "visitBox friendRid=me",
                    "{'fail': 1}",
                    {tip("jiaohu15"), GBE_FLY_BOX_OPENED}},
                   {atBens(&Player::expelKeltra),
                    "expelKeltra friendRid=ben",
                    "{'fKeltraLCount': 2, 'intimacy': 101}",
                    {GBE_EXPEL_KELTRA_DONE},
                    [&] {
                        EXPECT_EQ(host().fKeltraLCount, 2);
                        EXPECT_EQ(intimacyWith("ben"), 101);
                        // The rise from 90 to 101 crosses into level 2, and the event carries the
                        // text for it. This needs the fixture, hence the capture by reference.
                        EXPECT_EQ(lastArg(GBE_EXPEL_KELTRA_DONE).json()["intimacyMess"], "<item437>2");
                    }},
                   {expelAfterLeavingBen,
                    "expelKeltra friendRid=me",
                    "{'haveKeltra': true, 'keltraLCount': 1}",
                    {GBE_EXPEL_KELTRA_DONE},
                    all(playerHas("{'haveKeltra': true, 'keltraLCount': 1}"),
                        [] { EXPECT_EQ(intimacyWith("ben"), 90); })},
               });
}

TEST_F(FriendsTest, Gifts) {
    // Sends from Ben's home in both cases, so that a gift to the host can be told from one to
    // somebody else.
    const auto giveTo = [&](const char* rid) {
        return atBens([rid](Player& player) { player.sendFriendGift(rid); });
    };
    // Opens the second gift of the list. The first one is there to catch code that would change
    // the wrong entry.
    const auto open = [] { thePlayer().sendOpenFriendGift("g2"); };
    // Reads entry 1, which is "g2". As "g1" does not count as unopened, isHaveGift() depends on
    // "g2" alone and must turn false once it is opened or expired.
    const auto giftIs = [](int state) {
        return [state] {
            EXPECT_EQ(json::asInt(thePlayer().m_json, "giftList", 1, "overTime"), state);
            EXPECT_EQ(thePlayer().isHaveGift(), state == FRIEND_GIFT_UNOPENED);
        };
    };
    // A gift to Ben brings him to 100, so the level of the host shown has to rise with it, even
    // though a reply without addIntimacy brings no tip. With a full bag the gift must stay
    // unopened, so that it can be opened later.
    play("{'giftList': [{'giftID': 'g1', 'overTime': 2}, {'giftID': 'g2', 'overTime': 0}]}",
         {
             {giveTo("ben"),
              "sendFriendGift friendRid=ben",
              "{'intimacy': 100}",
              {GBE_FRIEND_GIFT_SENT},
              [] { EXPECT_EQ(host().intimacyLevel, "2"); }},
             {giveTo("cat"),
              "sendFriendGift friendRid=cat",
              "{'intimacy': 200, 'addIntimacy': 10}",
              {tip("jiaohu6", {"<item437>3@white_1"}), GBE_FRIEND_GIFT_SENT},
              [] {
                  // Cat goes from 190 to 200 and reaches level 3, the level that the tip names.
                  EXPECT_EQ(intimacyWith("cat"), 200);
                  // Ben is the host but got nothing, so he must stay in level 1.
                  EXPECT_EQ(host().intimacyLevel, "1");
              }},
             {giveTo("cat"), "sendFriendGift friendRid=cat", "{'sendFail': 1}", {tip("jiaohu7")}},
             {open,
              "openFriendGift giftID=g2",
              "{'reward': " + reward("key", 0, 3) + "}",
              {tip("jiaohu8", {"Key x3@white_1"}), GBE_FRIEND_GIFT_OPENED},
              all(giftIs(FRIEND_GIFT_OPENED), bagIs("3*key@0"))},
             {open,
              "openFriendGift giftID=g2",
              "{'overTime': 1}",
              {tip("jiaohu10")},
              giftIs(FRIEND_GIFT_EXPIRED)},
             {open,
              "openFriendGift giftID=g2",
              "{'kitbagFull': 1}",
              {tip("jiaohu9")},
              giftIs(FRIEND_GIFT_UNOPENED)},
         });
}

// The sentence "Hi & bye" holds a character that separates parameters in a query, so it comes back
// whole only if the request escapes it.
TEST_F(FriendsTest, ChatRepliesAppendLinesAndTheInteractionModeReplacesThem) {
    const std::string world = "'worldLst': [{'name': 'Cat', 'sentence': 'Land ho'}]";
    const std::string chat = "'chatMap': {'ben': [{'name': 'Ben', 'sentence': 'Ahoy', 'data': 86400}]}";
    // The count tells appending from replacing: the login brings one line and a reply brings one
    // more, which makes two lines when appended and one when replaced.
    const auto worldLines = [](size_t count) {
        return [count] { EXPECT_THAT(thePlayer().getWorldMsg(), SizeIs(count)); };
    };
    // For "communicate" the world lines grow to two, and the empty friend list empties the
    // player's. The reply with restSec is a refusal, so its world line and Ben's chat are both
    // left out. The interaction mode ends with one line, the new one in place of the old.
    play(
        "{'worldLst': [{'name': 'Ben', 'sentence': 'Old news'}]}",
        {
            {atHome([](Player& player) { player.sendMsg("ben", "Hi & bye"); }),
             "chat friendRid=ben sentence=Hi & bye",
             "{'fID': 'ben', 'onLine': 1, " + chat + "}",
             {GBE_CHAT_MESSAGES, GBE_CHAT_SENT},
             [] {
                 // Leaves the formatting of the time to getTime itself, so the check fixes which
                 // moment is shown and not how it is written.
                 EXPECT_THAT(thePlayer().getMsg("ben"), ElementsAre(FieldsAre("Ben", "yellow_1", "Ahoy", "",
                                                                              Player::getTime(86400), true)));
                 // One received line marks the friend online, gives him news and raises the
                 // player's flag. Reading must clear the friend's mark.
                 Friend& ben = *friends().getFriendByID("ben");
                 EXPECT_TRUE(ben.m_onLine && ben.getIsHaveNews() && thePlayer().m_newChatMsg);
                 ben.setReadNews();
                 EXPECT_FALSE(ben.getIsHaveNews());
             }},
            {atHome(&Player::requipCommunicate),
             "communicate",
             "{'isFriendChange': 1, 'fBeanList': [], " + world + "}",
             {GBE_FRIEND_LIST_CHANGED, GBE_CHAT_MESSAGES},
             all(worldLines(2), [] { EXPECT_THAT(friends().m_friends, IsEmpty()); })},
            {[] { thePlayer().sendWorldMsg("Yo"); },
             "world sentence=Yo",
             "{'restSec': 5, " + world + ", " + chat + "}",
             {tip("chat1")},
             all(worldLines(1), [] { EXPECT_THAT(thePlayer().getMsg("ben"), IsEmpty()); })},
            {[] { thePlayer().sendOpenInteractModel(); },
             "openInteractModel",
             "{'fBeanList': [{'rid': 'ben'}], 'prayer': 3, " + world + "}",
             {GBE_INTERACT_MODEL_OPENED},
             all(worldLines(1), playerHas("{'prayer': 3}"), [] { EXPECT_EQ(thePlayer().m_friendCount, 1); })},
        });
}

TEST_F(FriendsTest, TheWorldChannelTakesOneMessageAMinute) {
    login();
    // Moves the clock, tries to send and tells whether a request is waiting. One left unanswered
    // from an earlier call would make the result true without a new message, so a request that
    // went out has to be answered before the next call.
    const auto goesOutAfter = [](int seconds) {
        engine::Clock::advance(seconds);
        thePlayer().sendWorldMsg("Yo");
        return !pendingRequests().empty();
    };
    ASSERT_TRUE(goesOutAfter(0));
    answer("{}");
    // Drops what the reply caused, so that the next check sees the refusal alone.
    takeHeard();
    // Refused after 59 seconds, with a tip and without asking the server. One second later the
    // message goes out, so the refused attempt has not started the wait again.
    EXPECT_FALSE(goesOutAfter(59));
    EXPECT_EQ(takeHeard(), HeardList{tip("chat1")});
    ASSERT_TRUE(goesOutAfter(1));

    // The server's restSec takes the place of the minute: after 9 seconds the message is held
    // back, and after 10 it goes out.
    answer("{'restSec': 10}");
    EXPECT_FALSE(goesOutAfter(9));
    EXPECT_TRUE(goesOutAfter(1));
}

TEST_F(FriendsTest, EachFriendRequestReportsItsResultCode) {
    // The order matters: the request's type is counted along with the entries, from 0 for adding a
    // friend to 4 for deleting one. A new entry in the middle would shift the numbers expected for
    // those after it.
    const std::pair<void (FriendList::*)(const std::string&), GBEVENT_ID> actions[] = {
        {&FriendList::sendAddFriend, GBE_FRIEND_ADDED},
        {&FriendList::sendAgreeInvite, GBE_INVITE_AGREED},
        {&FriendList::sendDisAgreeInvite, GBE_INVITE_DISAGREED},
        {&FriendList::sendCancelInvite, GBE_INVITE_CANCELLED},
        {&FriendList::sendDeleteFriend, GBE_FRIEND_DELETED},
    };
    int type = 0;
    for (const auto& [send, event] : actions) {
        // A null list and an empty one differ. With null the two friends from atHome() stay, while
        // the empty invitation list removes Dan. The result code 3 has to arrive as the event's
        // argument.
        play("{}", {{atHome([send](Player&) { (friends().*send)("eve"); }),
                     "friendsReq friendRid=eve type=" + std::to_string(type++),
                     "{'findFail': 3, 'fBeanList': null, 'inviFBeanList': []}",
                     {event, GBE_FRIEND_LIST_CHANGED},
                     all(firedWith(event, 3), [] {
                         EXPECT_THAT(friends().m_friends, SizeIs(2));
                         EXPECT_THAT(friends().m_inviteFriends, IsEmpty());
                     })}});
    }
}

TEST_F(FriendsTest, SearchesAndListsReplaceOnlyTheirOwnList) {
    // Puts an entry into the results before searching, so that the empty list expected afterwards
    // proves that old results were removed and not that there never were any.
    const auto searchAgain = [] {
        friends().m_findFriends.push_back(std::make_unique<Friend>(Json::Value()));
        friends().sendSearchFriends("Eve");
    };
    play("{}", {
                   {atHome([](Player&) { friends().sendOpenFindFriends(); }),
                    "openAddFriendUI",
                    "{'ffBeanList': [{'rid': 'dan', 'imgID': 3}, {'rid': 'eve'}]}",
                    {GBE_FIND_FRIENDS_OPENED},
                    [] {
                        // This reply leaves out the VIP level, which must then read as 0.
                        const Friend& dan = *friends().m_findFriends.at(0);
                        EXPECT_EQ(dan.getImgPath(), "npc_player_w2.png");
                        EXPECT_EQ(dan.getVIPLevel(), 0);
                        // Dan counts as invited because atHome() lists him there, not because of
                        // anything in this reply. Eve is found by the same request but is in no
                        // invitation list.
                        EXPECT_TRUE(friends().getIsInvite(&dan));
                        EXPECT_FALSE(friends().getIsInvite(friends().m_findFriends.at(1).get()));
                    }},
                   {searchAgain,
                    "findFriends findName=Eve",
                    "{'findFail': 2}",
                    {GBE_FRIENDS_SEARCHED},
                    all(firedWith(GBE_FRIENDS_SEARCHED, 2),
                        [] { EXPECT_THAT(friends().m_findFriends, IsEmpty()); })},
                   {atHome([](Player&) { friends().sendGetInviteList(); }),
                    "getInviteList",
                    "{'inviFBeanList': [], 'maxCount': 20}",
                    {GBE_INVITE_LIST},
                    [] {
                        // An index past the end gives a null pointer, here with the list just
                        // emptied by the reply.
                        EXPECT_EQ(friends().getInviteFriend(0), nullptr);
                        // The friends keep their order and number: index 1 is still Cat, so
                        // emptying the invitations has not touched this list.
                        EXPECT_EQ(friends().getFriend(1), friends().getFriendByID("cat"));
                        EXPECT_EQ(friends().m_maxCount, 20);
                    }},
                   {[] { friends().sendGetRecevieList(); },
                    "getRequestList",
                    "{'recReqFBeanList': [{'rid': '7'}]}",
                    {GBE_RECEIVE_LIST},
                    [] { EXPECT_THAT(friends().m_recFriends, SizeIs(1)); }},
               });
}

}  // namespace
