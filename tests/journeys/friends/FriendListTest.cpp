#include "Classes/MessageBox.h"
#include "Classes/gui/scene/Home/FriendInfoItem.h"
#include "Classes/gui/scene/friends/AskButton.h"
#include "Classes/gui/scene/friends/FriendForm.h"
#include "Classes/gui/scene/friends/FriendItem.h"
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/NoticesClear.h"
#include "tests/journeys/friends/FriendsJourney.h"

namespace {

std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    for (const FriendItem* card : FriendsJourney::all<FriendItem>())
        names.push_back(card->record()->queryStr("name"));
    return names;
}

FriendItem* cardOf(const std::string& name) {
    for (FriendItem* card : FriendsJourney::all<FriendItem>()) {
        if (card->record()->queryStr("name") == name) return card;
    }
    return nullptr;
}

TEST_F(FriendsJourney, RequestsAreAnsweredOnTheirTabsWithTheirCounts) {
    openFriendBar();
    tap(picture("main_haoyoushenqing.png"));
    const FriendForm& friends = form<FriendForm>();
    wait(1.5);
    EXPECT_EQ(requests("getRequestList").size(), 1u);
    ASSERT_EQ(friendList().m_recFriends.size(), 2u);
    EXPECT_TRUE(sees(
        text("2").within(picture("main_renwushuliang.png").within(picture("friend_jhdaihuishenqing.png")))));
    EXPECT_TRUE(
        sees(text("1").within(picture("main_renwushuliang.png").within(picture("friend_wodeshenqing.png")))));
    EXPECT_TRUE(sees(textKey("item410")));
    EXPECT_FALSE(sees(picture("friend_sousuo.png")));
    shot("requests");

    // A chat reply that brings new lists takes the records of the cards away: the cards go with them.
    answerNext("communicate",
               R"({"isFriendChange": 1, "recReqFBeanList": [{"rid": "1", "name": "Wren", "level": 20,
        "fValue": 900, "imgID": 2, "onLine": 1}]})");
    thePlayer().requipCommunicate();
    expect(text("Wren"));
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Wren"});
    thePlayer().m_friendList->sendGetRecevieList();
    wait(0.5);
    ASSERT_EQ(friendList().m_recFriends.size(), 2u);

    const std::string asker = friendList().m_recFriends[0]->queryStr("name");
    const size_t before = friendList().m_friends.size();
    tap(picture("friend_tongyi.png").within(cardOf(asker)));
    EXPECT_EQ(lastRequest("friendsReq").params.at("type"), "1");
    EXPECT_EQ(friendList().m_friends.size(), before + 1);
    EXPECT_EQ(shownNames().size(), 1u);

    tap(picture("friend_jujue.png"));
    EXPECT_EQ(lastRequest("friendsReq").params.at("type"), "2");
    expect(textKey("item412"));
    EXPECT_FALSE(sees(picture("main_renwushuliang.png").within(picture("friend_jhdaihuishenqing.png"))));
    shot("requests-answered");

    tap(picture("friend_wodeshenqing.png"));
    EXPECT_EQ(friends.itemType(), EITEM_MY_REQUEST);
    ASSERT_EQ(shownNames().size(), 1u);
    EXPECT_TRUE(sees(picture("friend_jhwodeshenqing.png")));
    shot("my-requests");
    tap(picture("friend_quxiaoyaoqing.png"));
    EXPECT_EQ(lastRequest("friendsReq").params.at("type"), "3");
    expect(textKey("item412"));

    // An answer that comes too late is explained.
    answerNext("friendsReq", R"({"findFail": 6})");
    friendList().sendCancelInvite("1");
    expectMessage("friend6");

    quit();
    arrive(As::Veteran);
    openFriendBar(false);
    EXPECT_EQ(friendList().m_friends.size(), before + 1);
    EXPECT_TRUE(friendList().m_recFriends.empty());
    EXPECT_TRUE(friendList().m_inviteFriends.empty());
}

const std::set<std::string> kRequestNews{"the tip \"Friend requests sent: 1/1\"",
                                         "the tip \"Task complete: Friends in Port\""};

// The tips that a request raises, the news of the lesson's count of requests and of its end, stand off the
// row above the cards, whose search field and button stay in sight, and off the hint at the board's foot:
// where the board leaves them no line, they wait until it has closed.
TEST_F(FriendsJourney, TheTipsOfARequestLeaveTheSearchRowInSight) {
    openFriendBar();
    openAddFriends();
    gui::showNews("Friend requests sent: 1/1");
    gui::showNews("Task complete: Friends in Port");
    const drive::Sight row[] = {expect(picture("friend_sousuo.png")), expect(ofClass<engine::EditBox>())};
    std::set<std::string> faults;
    for (int frame = 0; frame < 60; ++frame) {
        for (const notices::Shown& tip : notices::shownTips()) {
            for (const drive::Sight& each : row) {
                if (notices::overlap(tip.box, each.box)) faults.insert(tip.what + " lies on the search row");
            }
        }
        std::ranges::copy(notices::faults(), std::inserter(faults, faults.end()));
        step();
    }
    EXPECT_EQ(faults, std::set<std::string>{});
    shot("request-tips");
    tap(picture(kClosePicture));
    EXPECT_EQ(tipsSeenWithin(6), kRequestNews);
}

// The answer to what the player does on a board shows at once, also while news waits there for a line.
TEST_F(FriendsJourney, AnAnswerShowsWhileNewsWaitsOnTheBoard) {
    openFriendBar();
    openAddFriends();
    gui::showNews("Friend requests sent: 1/1");
    wait(0.5);
    gui::showTip("The request is sent.");
    EXPECT_EQ(tipsSeenWithin(2), std::set<std::string>{"the tip \"The request is sent.\""});
    tap(picture(kClosePicture));
    EXPECT_TRUE(tipsSeenWithin(6).contains("the tip \"Friend requests sent: 1/1\""));
}

// News that comes with the tap that opens a board does not flash on the screen in the moment before the board
// is there: it waits on the board, and shows once the board has gone.
TEST_F(FriendsJourney, NewsOfTheTapThatOpensABoardWaitsForTheBoard) {
    openFriendBar();
    engine::Input& input = engine::Director::instance().input();
    const engine::Vec2 button = expect(picture("main_haoyoudongtai.png")).box.centre();
    input.touchDown(button);
    step();
    gui::showNews("Friend requests sent: 1/1");
    input.touchUp(button);
    std::set<std::string> seen;
    const auto lookForNews = [&seen] {
        for (const notices::Shown& tip : notices::shownTips()) {
            if (tip.unasked) seen.insert(tip.what);
        }
    };
    for (int frame = 0; frame < 120 && !sees(ofClass<FriendForm>()); ++frame) {
        lookForNews();
        step();
    }
    expect(ofClass<FriendForm>());
    for (int frame = 0; frame < 90; ++frame) {
        lookForNews();
        step();
    }
    EXPECT_EQ(seen, std::set<std::string>{}) << "the news shows before the board";
    tap(picture(kClosePicture));
    EXPECT_TRUE(tipsSeenWithin(6).contains("the tip \"Friend requests sent: 1/1\""));
}

// News that a board comes over before it has been read is not lost, one tip or two: each shows once the
// board has gone.
TEST_F(FriendsJourney, NewsThatABoardCoversComesOnceItHasGone) {
    openFriendBar();
    gui::showNews("Friend requests sent: 1/1");
    gui::showNews("Task complete: Friends in Port");
    wait(1.2);
    ASSERT_EQ(notices::shownTips().size(), 2u);
    openAddFriends();
    EXPECT_EQ(notices::shownTips().size(), 0u) << "the news lies on the board";
    tap(picture(kClosePicture));
    EXPECT_EQ(tipsSeenWithin(8), kRequestNews);
}

TEST_F(FriendsJourney, CaptainsAreFoundAddedAndLookedAt) {
    openFriendBar();
    tap(picture("main_haoyoudongtai.png"));
    const FriendForm& friends = form<FriendForm>();
    wait(1.5);
    EXPECT_EQ(requests("openAddFriendUI").size(), 1u);
    EXPECT_TRUE(sees(text(tr("item409") + std::to_string(friendList().m_friends.size()) + "/" +
                          std::to_string(thePlayer().m_friendMaxCount))));
    EXPECT_EQ(friendList().m_findFriends.size(), 10u);
    EXPECT_EQ(all<FriendItem>().size(), 5u);  // a page
    shot("add");

    searchCaptains("zzz");
    EXPECT_EQ(lastRequest("findFriends").params.at("findName"), "zzz");
    expectMessage("friend1");

    searchCaptains("a&id=x");
    EXPECT_EQ(lastRequest("findFriends").params.at("findName"), "a&id=x");
    expectMessage("friend1");

    // A friend of the player's is marked as one, and a beginner cannot have friends yet.
    searchCaptains("barn");
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Barnaby"});
    ASSERT_NE(friendList().getFriendByID(cardOf("Barnaby")->rid()), nullptr);
    EXPECT_FALSE(sees(picture("friend_jiahaoyou.png")));
    EXPECT_FALSE(sees(picture("friend_yishenqing.png")));
    EXPECT_TRUE(sees(picture("friend_yihaoyou.png")));
    searchCaptains("maris");
    EXPECT_EQ(shownNames(), std::vector<std::string>{"Marisol"});
    tap(picture("friend_jiahaoyou.png"));
    expectMessage("friend13");
    EXPECT_EQ(std::ranges::count(requests("friendsReq"), "0",
                                 [](const auto& each) { return each.params.at("type"); }),
              0);

    auto* view = dynamic_cast<gui::PageView*>(expect(ofClass<gui::PageView>()).node);
    searchCaptains("");
    EXPECT_EQ(requests("openAddFriendUI").size(), 2u);
    ASSERT_GT(friendList().m_findFriends.size(), 5u);
    view->gotoPage(1);
    wait(0.5);
    shot("add-page-2");
    view->gotoPage(0);

    // The nearest in level come first: the veteran's peers, also on the second page.
    const Friend& peer = *friendList().m_findFriends[5];
    ASSERT_GE(peer.queryInt("level"), 14);
    const std::string rid = peer.queryStr("rid");
    const std::string name = peer.queryStr("name");
    view->gotoPage(1);
    tap(picture("friend_jiahaoyou.png").within(cardOf(name)));
    EXPECT_EQ(lastRequest("friendsReq").params.at("type"), "0");
    EXPECT_EQ(lastRequest("friendsReq").params.at("friendRid"), rid);
    EXPECT_NE(friendList().getFriendByID(rid), nullptr);
    EXPECT_EQ(view->getCurPage(), 0);
    EXPECT_EQ(friends.itemType(), EITEM_ADD_FRIEND);
    // The captain took the request at once, and is in no list of requests: the card shows a friend, not a
    // captain still asked.
    view->gotoPage(1);
    wait(0.5);
    ASSERT_NE(cardOf(name), nullptr);
    EXPECT_FALSE(sees(picture("friend_jiahaoyou.png").within(cardOf(name))));
    EXPECT_FALSE(sees(picture("friend_yishenqing.png").within(cardOf(name))));
    EXPECT_TRUE(sees(picture("friend_yihaoyou.png").within(cardOf(name))));
    shot("added");
    view->gotoPage(0);
    wait(0.5);

    const std::string looked = all<FriendItem>().front()->record()->queryStr("rid");
    tap(picture("all_hedi.png"));
    EXPECT_EQ(lastRequest("getFriendInfo").params.at("friendID"), looked);
    closeCard();
    EXPECT_TRUE(sees(ofClass<FriendForm>()));

    // The harbour's friend panel and the player's information count the new friend too.
    const std::string count =
        std::to_string(friendList().m_friends.size()) + "/" + std::to_string(thePlayer().m_friendMaxCount);
    EXPECT_TRUE(sees(text(count).within(ofClass<FriendInfoItem>())));
    ui().showPlayerInfoForm();
    expect(text(count).within(ofClass<PlayerInfoForm>()));
}

}  // namespace
