// Lessons that the player's own play before them has changed: each shows a way on instead of a
// hand on something that would be refused or that sells nothing.
#include "Classes/entity/Player.h"
#include "Classes/gui/form/GUIMessageBox.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/scene/friends/FriendForm.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/journeys/firststeps/FirstStepsJourney.h"

namespace {

/// Marks as sold the offer that the merchant's first window shows, the one whose id sorts first.
void sellFirstWindow(Json::Value& reply) {
    Json::Value* first = nullptr;
    for (Json::Value& offer : reply["seInfo"]) {
        if (!first || offer["shopItemID"].asString() < (*first)["shopItemID"].asString()) first = &offer;
    }
    ASSERT_NE(first, nullptr);
    (*first)["sold"] = true;
}

/// Makes the first `count` captains of the friends screen too young to have friends.
auto tooYoung(Json::ArrayIndex count) {
    return [count](Json::Value& reply) {
        for (Json::ArrayIndex i = 0; i < count && i < reply["ffBeanList"].size(); ++i)
            reply["ffBeanList"][i]["level"] = 12;
    };
}

}  // namespace

// Captains of the player's level who are too young for friends refuse a request: the friends' lesson points
// at the Add of the first who may be asked, and with nobody on the page, at the way out.
TEST_F(FirstStepsJourney, TheFriendsLessonAsksOnlyACaptainWhoMayHaveFriends) {
    takeUpAt({.savedStep = 0, .held = {"quest_lv_16"}});
    std::string young;
    tamper({.command = "openAddFriendUI", .edit = [&young](Json::Value& reply) {
                young = reply["ffBeanList"][0]["rid"].asString();
                tooYoung(1)(reply);
            }});
    followUntil([] { return tutorial::step() == 427; }, "the hand on Add");
    followUntil([this] { return !requests("friendsReq").empty(); }, "a request sent");
    EXPECT_NE(lastRequest("friendsReq").params.at("friendRid"), young);
}

TEST_F(FirstStepsJourney, TheFriendsLessonWithNobodyToAskLetsThePlayerLeave) {
    takeUpAt({.savedStep = 0, .held = {"quest_lv_16"}});
    tamper({.command = "openAddFriendUI", .edit = tooYoung(99)});
    followUntil([] { return sees(textKey("newbieLater").within(ofClass<NewbieForm>())); },
                "the friends screen's exit");
    EXPECT_TRUE(requests("friendsReq").empty());
    shot("friends-exit-with-nobody-to-ask");
}

// On a slow line the captains to add come after the screen: until they come it neither says there are none
// nor sends the player away, and the hand then goes to one of them.
TEST_F(FirstStepsJourney, TheFriendsLessonWaitsForTheCaptainsToAdd) {
    constexpr double kSlowReply = 2;
    takeUpAt({.savedStep = 0, .held = {"quest_lv_16"}});
    tamper({.command = "openAddFriendUI", .delay = kSlowReply});
    followUntil([] { return sees(ofClass<FriendForm>()); }, "the friends screen");
    for (double waited = 0; waited < kSlowReply / 2; waited += 0.1) {
        wait(0.1);
        EXPECT_FALSE(sees(textKey("newbieLater"))) << "the lesson gives up before the captains came";
        EXPECT_FALSE(sees(textKey("item413"))) << "the screen says there are none before they came";
    }
    EXPECT_TRUE(sees(ofClass<FriendForm>()));
    followUntil([this] { return !requests("friendsReq").empty(); }, "a request sent");
}

// A list that the server refuses leaves the screen as it was before it asked: with nobody to ask, the lesson
// shows its way out instead of waiting for a list that will not come.
TEST_F(FirstStepsJourney, TheFriendsLessonHearsThatItsCaptainsCannotBeHad) {
    Json::Value refusal;
    refusal["ackMsgFlag"] = protocol::ACK_SERVER_FAULT;
    takeUpAt({.savedStep = 0, .held = {"quest_lv_16"}});
    tamper({.command = "openAddFriendUI", .reply = refusal});
    followUntil([] { return sees(ofClass<GUIMessageBox_YES>()); }, "the box of the refusal");
    tap(picture("all_queding.png").within(ofClass<GUIMessageBox_YES>()));
    followUntil([] { return sees(textKey("newbieLater").within(ofClass<NewbieForm>())); },
                "the friends screen's way out");
    EXPECT_TRUE(sees(textKey("item413")));
}

// What the player has done before the senior pub's lesson that leaves it nothing to do.
struct PubLack {
    const char* what;  ///< the shot's name too
    void (*edit)(server::Command&);
    bool refreshes;  ///< the senior refresh is paid for, and the lesson stops at the hero
};

void PrintTo(const PubLack& lack, std::ostream* out) {
    *out << lack.what;
}

const PubLack kPubLacks[] = {
    // Prestige and silver spent on other sailors cannot pay for the one that the lesson offers.
    {"without_the_price",
     [](server::Command& command) {
         server::Wallet(command).set(server::Currency::Prestige, 0);
         server::Wallet(command).set(server::Currency::Silver, 0);
     },
     true},
    // A team filled with other recruits cannot take its hero on.
    {"with_a_full_team",
     [](server::Command& command) {
         server::Crew crew(command);
         while (!crew.isTeamFull()) crew.recruit(server::Teammate::roll(command, "adv_rogue_1"));
     },
     true},
    // Without the wine card, sold or used, too little gold is left for the senior refresh.
    {"without_the_wine_card",
     [](server::Command& command) {
         server::Bag bag(command);
         for (const server::Item& item : bag.items()) {
             if (item.resId() == "GJJJ") bag.remove(item.toJson()["pos"].asInt());
         }
         server::Wallet(command).set(server::Currency::Gold, 0);
     },
     false},
};

class PubExitJourney : public FirstStepsJourney, public testing::WithParamInterface<PubLack> {};

// The lesson points at the way out instead of holding the player on a Recruit that would be refused or a
// refresh that only offers a top-up, and the harbour goes on to the formation's hint.
TEST_P(PubExitJourney, ThePubsLessonLetsAPlayerWhoCannotGoOnLeave) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_06"}}, GetParam().edit);
    followUntil([] { return sees(textKey("newbieLater").within(ofClass<NewbieForm>())); }, "the pub's exit");
    EXPECT_TRUE(sees(ofClass<PubForm>()));
    EXPECT_TRUE(requests("recruit").empty());
    const bool refreshed = std::ranges::any_of(
        requests("pubInfo"), [](const auto& request) { return request.params.at("type") == "2"; });
    EXPECT_EQ(refreshed, GetParam().refreshes);
    shot(GetParam().what);
    followUntil([] { return sees(text("wait on the bench")); }, "the formation's hint");
    EXPECT_GE(tutorial::step(), 131);
}

INSTANTIATE_TEST_SUITE_P(, PubExitJourney, testing::ValuesIn(kPubLacks), testing::PrintToStringParamName());

// The day's rob times were spent before the show room's lesson and no more can be bought: the rob screen
// points at its way out instead of holding the player on a Rob that is refused, and the lesson waits for
// another day.
TEST_F(FirstStepsJourney, TheRobLessonLetsAPlayerWithoutRobTimesLeave) {
    takeUpAt({.savedStep = 0, .held = {"quest_lv_03"}}, [](server::Command& command) {
        server::Ledger::today(command).number("robTimes") = 0;
        server::Ledger::today(command).number("robSupTimes") = 99;
    });
    followUntil([] { return sees(textKey("newbieLater").within(ofClass<NewbieForm>())); },
                "the rob screen's exit");
    EXPECT_TRUE(sees(ofClass<RobForm>()));
    EXPECT_TRUE(requests("robTreasure").empty());
    shot("rob-exit-without-rob-times");
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    expectGone(ofClass<RobForm>());
    wait(1);
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << dump();
}

// The merchant's stock was fetched before the lesson and its first window sold: the lesson asks for the stock
// again, which has the lesson's gun in that window, and goes on to buy it.
TEST_F(FirstStepsJourney, TheMerchantsLessonAsksAgainForAStockWhoseFirstWindowIsSold) {
    takeUpAt({.savedStep = 177, .held = {"quest_yd_10"}});
    tamper({.command = "shipShopInfo", .edit = sellFirstWindow});
    followToStep(180);
    EXPECT_EQ(requests("shipShopInfo").size(), 2u);
    EXPECT_EQ(lastRequest("shipShopInfo").params.at("type"), "0");
    followToStep(195);
    expect(ofClass<TaskListForm>());
}

// Asked again, a merchant whose first window stays sold leaves the lesson the way out.
TEST_F(FirstStepsJourney, TheMerchantsLessonLeavesAStockThatStaysSold) {
    takeUpAt({.savedStep = 177, .held = {"quest_yd_10"}});
    tamper({.command = "shipShopInfo", .edit = sellFirstWindow});
    tamper({.command = "shipShopInfo", .edit = sellFirstWindow});
    followUntil([] { return sees(textKey("newbieLater").within(ofClass<NewbieForm>())); },
                "the merchant's exit");
    EXPECT_EQ(tutorial::step(), 181);
    EXPECT_TRUE(requests("shopping").empty());
}

// The merchant restocked so often before the lesson that the ids of its offers count past nine: its windows
// keep the order in which it lists them, with the gun first, and the lesson buys the gun.
TEST_F(FirstStepsJourney, TheMerchantsLessonBuysTheGunFromAStockWhoseIdsCountPastNine) {
    takeUpAt({.savedStep = 177, .held = {"quest_yd_10"}}, [](server::Command& command) {
        command.state()["shipShop"] = server::object(
            {{"offers", Json::Value(Json::arrayValue)}, {"refreshAt", 0}, {"volume", 0}, {"serial", 8}});
    });
    followToStep(195);
    EXPECT_EQ(lastRequest("shopping").params.at("shopItemID"), "se9");
    EXPECT_TRUE(tasks().getIsTaskCompelte("quest_yd_10"));
}

// The cannon upgraded, the sailors' lesson seats Mira. With her dismissed and nobody else whose cabin is
// open, it waits in a free harbour instead of sending the player round the shipyard to a seat that nobody can
// take; a sailor for the helm takes the lesson on.
TEST_F(FirstStepsJourney, TheSailorsLessonWithNobodyToSeatWaits) {
    constexpr int kHelm = 1;
    constexpr int kChapel = 4;  // the last cabin, which opens many levels later
    const auto toCabin = [](int cabin) {
        return [cabin](server::Command& command) {
            Json::Value& crew = command.state()["crew"];
            for (const std::string& id : crew.getMemberNames()) {
                if (crew[id]["name"] == "Mira") {
                    server::Crew(command).dismiss(id);
                } else {
                    crew[id]["subOcc"] = cabin;
                }
            }
        };
    };
    takeUpAt({.savedStep = 206, .held = {"quest_yd_11", "quest_yd_12"}, .process = 1}, toCabin(kChapel));
    wait(5);
    EXPECT_TRUE(isHomeOnTop());
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << dump();
    shot("sailors-lesson-waits");
    quit();

    editRole(As::Beginner, toCabin(kHelm));
    login(As::Beginner);
    followUntil([this] { return tasks().getIsTaskCompelte("quest_yd_12"); }, "a sailor at the helm");
}

// A hero already at the tables makes the senior refresh ask first; the refresh that the answer sends lets go
// of the lesson's button as a plain one does, and the lesson goes on with the new list.
TEST_F(FirstStepsJourney, ThePubsLessonGoesOnAfterTheQuestionBeforeARefresh) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_06"}});
    tamper({.command = "pubInfo", .edit = [](Json::Value& reply) { reply["pInfo"][0]["isSuper"] = 1; }});
    followUntil([] { return sees(ofClass<PubForm>()); }, "the pub");
    tap(picture("recruit_gaoji.png"));
    tap(picture("all_queding.png").within(ofClass<GUIMessageBox_YESNO>()));
    EXPECT_EQ(lastRequest("pubInfo").params.at("type"), "2");
    followToStep(130);
    EXPECT_EQ(storedTask("quest_yd_06"), 1) << "the hero is recruited";
}
