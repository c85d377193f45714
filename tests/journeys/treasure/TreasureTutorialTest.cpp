#include "Classes/entity/TaskList.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/BuyForm.h"
#include "Classes/gui/form/NewbieForm.h"
#include "Classes/gui/scene/treasure/PreyItem.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/ShowRoomForm.h"
#include "Classes/gui/scene/treasure/TreasureInformationForm.h"
#include "server/model/Bag.h"
#include "server/model/Ledger.h"
#include "server/model/Treasures.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

class TreasureTutorialJourney : public HomeJourney {
protected:
    /// The lesson on treasure, which the veteran takes up where the harbour points at the show room.
    void takeUp(int step) {
        arrive(As::Veteran);
        Player& player = thePlayer();
        Json::Value tasks;
        tasks.append(server::object({{"resID", "quest_lv_03"}, {"process", 0}, {"state", 0}}));
        player.m_taskList = std::make_unique<TaskList>(tasks);
        player.checkIsNewbie();
        tutorial::setStep(step);
    }

    /// The list of holders of a piece, with the lesson's hand on the first holder's Rob.
    void pointedAtTheFirstHolder(const std::string& pieceId) {
        ui().showRobForm(pieceId);
        form<RobForm>();
        settle();
        expect(ofClass<NewbieForm>());
        ASSERT_EQ(tutorial::step(), 357);
    }
};

TEST_F(TreasureTutorialJourney, TheLessonLeadsFromTheShowRoomToARob) {
    takeUp(352);
    tap(picture("main_chenlie.png"));
    form<ShowRoomForm>();
    expect(ofClass<NewbieForm>());
    EXPECT_EQ(tutorial::step(), 353);
    shot("show-room");

    tap(picture("all_mukuang.png"));  // the third cell, lifted above the overlay
    form<TreasureInformationForm>();
    EXPECT_EQ(tutorial::step(), 354);
    settle();
    expect(ofClass<NewbieForm>());
    EXPECT_EQ(tutorial::step(), 355);
    shot("details");

    tap(picture("showroom_duobao.png"));
    form<RobForm>();
    EXPECT_EQ(tutorial::step(), 356);
    expect(ofClass<PreyItem>());
    settle();
    expect(ofClass<NewbieForm>());
    EXPECT_EQ(tutorial::step(), 357);
    shot("rob");

    const std::string first = form<RobForm>().cards().front()->m_holderId;
    tap(picture("showroom_duobao.png"));
    EXPECT_EQ(tutorial::step(), 358);
    EXPECT_EQ(lastRequest("robTreasure").params.at("holderID"), first);
}

TEST_F(TreasureTutorialJourney, TheRobButtonIsPointedAtOnlyOnceTheSearchHasAnswered) {
    takeUp(0);
    ui().showRobForm("bw_3_1");  // an earlier search, whose holders the list keeps
    expect(ofClass<PreyItem>());
    tap(picture("all_guanbianniu.png").within(ofClass<RobForm>()));
    expectGone(ofClass<RobForm>());

    tutorial::setStep(356);
    tamper({.command = "findTreasure", .delay = 1.5});
    ui().showRobForm("bw_2_1");
    wait(0.5);  // the board is in, the reply is not
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
    EXPECT_EQ(tutorial::step(), 356);
    expect(ofClass<NewbieForm>());
    EXPECT_EQ(tutorial::step(), 357);
    tap(picture("showroom_duobao.png"));
    EXPECT_EQ(lastRequest("robTreasure").params.at("treasureID"), "bw_2_1");
}

// Left before its rob, from the show room, the piece's card or the list of holders, the lesson takes up again
// in the harbour from the step that the server keeps and points at the show room. With no rob left today,
// nor one to buy, the harbour stays free, as the list of holders said.
TEST_F(TreasureTutorialJourney, LeftBeforeItsRobTheLessonPointsAtTheShowRoomAgain) {
    const auto backInTheHarbour = [this] {
        ui().showTaskListForm();
        tap(picture("all_guanbianniu.png").within(ofClass("TaskListForm")));
        expectGone(ofClass("TaskListForm"));
        settle();
    };
    takeUp(356);
    Player& player = thePlayer();
    player.m_taskList->setClientSetNewbieStep(351);
    player.m_json["robTimes"] = 0;
    player.m_json["robSupTimes"] = json::asInt(player.vipPower(), "rob");
    backInTheHarbour();
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << "the lesson points at a rob that cannot be done";
    EXPECT_EQ(tutorial::step(), 356);

    player.m_json["robTimes"] = 1;
    backInTheHarbour();
    expect(ofClass<NewbieForm>());
    EXPECT_EQ(tutorial::step(), 352);
    shot("show-room-again");
    tap(picture("main_chenlie.png"));
    form<ShowRoomForm>();
    settle();
    EXPECT_EQ(tutorial::step(), 353);
    expect(picture("all_mukuang.png").within(ofClass<NewbieForm>()));  // the piece, lifted above the overlay
}

TEST_F(TreasureTutorialJourney, TheTreasureScreensCloseWhenTheLessonIsOver) {
    takeUp(0);
    ui().showShowRoomForm("");
    ui().showRobForm("bw_2_1");
    expect(ofClass<PreyItem>());
    tutorial::setStep(361);
    ui().showBuyForm(20, 40);
    tap(picture("all_guanbianniu.png").within(ofClass("BuyForm")));
    expectGone(ofClass<RobForm>());
    expectGone(ofClass<ShowRoomForm>());

    tutorial::setStep(361);
    ui().showShowRoomForm("");  // closes as it opens
    expectGone(ofClass<ShowRoomForm>());
}

// A search that finds nobody leaves the lesson no holder to point at: it shows the way out, and the harbour
// stays free, as the list said, until a later visit finds somebody.
TEST_F(TreasureTutorialJourney, ASearchThatFindsNobodyShowsTheWayOutAndLeavesTheHarbourFree) {
    takeUp(356);
    thePlayer().m_taskList->setClientSetNewbieStep(351);
    answerNext("findTreasure", R"({"roleList": []})");
    ui().showRobForm("bw_3_1");
    expect(messageId("showroom08"));
    expect(textKey("newbieLater").within(ofClass<NewbieForm>()));
    shot("nobody");
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    expectGone(ofClass<RobForm>());
    settle();
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << "the lesson leads back to a list with nobody on it";
    EXPECT_EQ(tutorial::step(), 356);
}

// The holder pointed at can lose the piece to somebody else before the lesson's rob reaches them: the lesson
// goes on with the first holder of the search that follows. A box that the player opens while that search
// runs has the touches: the hand waits for it to close, instead of lifting a Rob above it.
TEST_F(TreasureTutorialJourney, AHolderWhoNoLongerHasThePieceHandsTheLessonToTheNextHolder) {
    editRole(As::Veteran,
             [](server::Command& command) { server::Ledger::today(command)["robSupTimes"] = 0; });
    takeUp(356);
    pointedAtTheFirstHolder("bw_3_1");
    const std::string gone = form<RobForm>().cards().front()->m_holderId;
    editRole(As::Veteran, [&](server::Command& command) {
        server::Command theirs = command.as(command.realm().role(gone));
        while (server::Treasures(theirs).takePiece("ocean_3", "bw_3_1")) {
        }
    });
    tamper({.command = "findTreasure", .delay = 3});
    tap(picture("showroom_duobao.png").within(ofClass<NewbieForm>()));
    expectMessage("showroom09");
    EXPECT_FALSE(sees(ofClass<PreyItem>()))
        << "the gone holder's card stays while the list is searched again";
    tap(picture("all_jiahaoanniu.png").within(ofClass<RobForm>()));
    form<gui::BuyForm>();
    expect(ofClass<PreyItem>(), 5);
    settle();
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << "the hand lifts a Rob above the box";
    tap(picture("all_guanbianniu.png").within(ofClass<gui::BuyForm>()));
    expect(ofClass<NewbieForm>());

    EXPECT_EQ(tutorial::step(), 357);
    const PreyItem* first = form<RobForm>().cards().front();
    const std::string next = first->m_holderId;
    EXPECT_NE(next, gone);
    const engine::Node* lifted = first->robButton();
    while (lifted && lifted != NewbieForm::live().front()) lifted = lifted->getParent();
    EXPECT_TRUE(lifted) << "the hand is not on the first card's Rob";
    tap(picture("showroom_duobao.png").within(ofClass<NewbieForm>()));
    EXPECT_EQ(tutorial::step(), 358);
    EXPECT_EQ(lastRequest("robTreasure").params.at("holderID"), next);
}

// In a full bag, a rob that would complete the set is asked first. Confirmed, it is the lesson's rob, whose
// step moves on, so that a lost fight leaves the role free as after any lesson's rob.
TEST_F(TreasureTutorialJourney, ARobConfirmedInAFullBagIsTheLessonsRob) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Bag bag(command);
        // The game does not count the cell of a compose reel.
        for (const server::Item& item : bag.items()) {
            if (item.resId() == "hc_js_2") bag.remove(item.pos);
        }
        bag.add("jswq_01", bag.freeCells());
    });
    takeUp(356);
    pointedAtTheFirstHolder("bw_2_3");  // the veteran holds the set's other two pieces
    const std::string first = form<RobForm>().cards().front()->m_holderId;
    tap(picture("showroom_duobao.png"));
    expectMessage("showroom11");
    confirm();
    EXPECT_EQ(tutorial::step(), 358);
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
    EXPECT_EQ(lastRequest("robTreasure").params.at("holderID"), first);
}

}  // namespace
