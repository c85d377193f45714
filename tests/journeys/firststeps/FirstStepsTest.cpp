#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Ship.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/scene/Home/FrendBtn.h"
#include "Classes/gui/scene/Home/FriendBoxForm.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/MissionItem.h"
#include "Classes/gui/scene/MissionZone/WorldForm.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/scene/friends/FriendForm.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"
#include "Classes/gui/scene/task/TaskDetailsItem.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/ShowRoomForm.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "Classes/gui/widget/Finger.h"
#include "server/JsonText.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Item.h"
#include "server/model/Teammate.h"
#include "tarsex/tarsex_gui/forms/AlertDialog.h"
#include "tests/journeys/firststeps/FirstStepsJourney.h"

namespace {

TEST_F(FirstStepsJourney, TheFirstRecruitLeadsThroughThePubAndTheTaskListToTheWorldMap) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_02"}});
    followToStep(27);
    shot("24-pub-door");
    followUntil([] { return sees(ofClass<PubForm>()); }, "the pub");
    shot("28-pub");
    followToStep(44);
    EXPECT_EQ(lastRequest("recruit").params.at("pIdx"), "0");
    expect(ofClass<TaskListForm>());
    shot("44-task-reward");
    followToStep(51);
    EXPECT_EQ(lastRequest("completeTask").params.at("taskID"), "quest_yd_02");
    EXPECT_TRUE(isFinishedOnServer("quest_yd_02"));
    EXPECT_TRUE(holds("quest_yd_03"));
    EXPECT_EQ(storedSetting("newbieStep"), "50");
    shot("51-explore");
}

TEST_F(FirstStepsJourney, ABuildingDraggedOutOfSightIsBroughtBackBeforeTheHandPointsAtIt) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_01"}});
    followUntil([] { return tutorial::step() == 2 && !sees(ofClass<NewbieForm>()); }, "the shipyard's light");
    swipe(-600);  // while the shipyard lights up, the player looks at the far end of the harbour
    followToStep(3);
    const drive::Sight shipyard = expect(picture("main_chuanwu.png").within(ofClass<NewbieForm>()));
    const engine::Rect box = dynamic_cast<gui::Widget&>(*shipyard.node).boundingBoxToScene();
    EXPECT_GE(box.origin.x, 0);
    EXPECT_LE(box.origin.x + box.size.width, winSize().width);
    shot("3-shipyard-in-sight");
}

TEST_F(FirstStepsJourney, AStepWhoseSaveIsLostIsCarriedByTheNextSavedOne) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_02"}});
    const std::size_t boxes = messages().size();
    tamper({.command = "clientSet", .fault = Fault::Drop});
    followToStep(27);
    EXPECT_EQ(lastRequest("clientSet").params.at("value"), "26");
    EXPECT_EQ(storedSetting("newbieStep"), "") << "the save was lost without a word";
    EXPECT_EQ(messages().size(), boxes);
    quit();

    // The next login knows nothing of it and starts the lesson again; its next saved step is kept.
    login(As::Beginner);
    form<HomeForm>();
    followToStep(27);
    EXPECT_EQ(storedSetting("newbieStep"), "26");
    followToStep(51);
    EXPECT_EQ(storedSetting("newbieStep"), "50");
}

}  // namespace

namespace {

TEST_F(FirstStepsJourney, TheFirstMissionIsWonAndTheTaskListSendsThePlayerToTheBag) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_03"}});
    followToStep(51);
    followUntil([] { return sees(ofClass("WorldForm")); }, "the world map");
    shot("52-world-map");
    followUntil([] { return sees(ofClass("MissionForm")); }, "the mission list");
    shot("53-missions");
    followToStep(69);
    EXPECT_EQ(lastRequest("doMission").params.at("mID"), "stage01_1");
    followToStep(100);
    EXPECT_TRUE(isFinishedOnServer("quest_yd_03"));
    EXPECT_TRUE(holds("quest_yd_04"));
    EXPECT_EQ(storedSetting("newbieStep"), "99");
    shot("100-bag-button");
}

// The harbour's hand comes after its light; a player who taps the button while it lights up opens the form
// once, and the hand waits for the harbour instead of standing over that form.
TEST_F(FirstStepsJourney, AButtonTappedWhileItLightsUpOpensItsFormOnceAndTheHandWaits) {
    takeUpAt({.savedStep = server::kStepDressed, .held = {"quest_yd_04", "quest_yd_05"}});
    followUntil(
        [] { return tutorial::step() == 77 && !sees(ofClass<NewbieForm>()) && !sees(ofClass<DialogForm>()); },
        "the forge's light");
    tap(picture("main_qianghua.png"));
    form<StrengthForm>();
    wait(3);
    EXPECT_EQ(all<StrengthForm>().size(), 1u);
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << "the harbour's hand stands over the forge";
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<StrengthForm>());

    tap(picture("main_qianghua.png").within(ofClass<NewbieForm>()));
    form<StrengthForm>();
    followToStep(80);
    EXPECT_EQ(all<StrengthForm>().size(), 1u);
    EXPECT_EQ(lastRequest("upEquip").params.size(), 2u);
}

TEST_F(FirstStepsJourney, ALostMissionBringsStrengtheningAndTheRematchIsWon) {
    takeUpAt({.savedStep = 105, .held = {"quest_yd_04"}});
    followUntil([this] { return holds("quest_yd_05"); }, "the planned defeat");
    EXPECT_EQ(lastRequest("doMission").params.at("mID"), "stage01_2");
    // The story says that the crabs won, and keeps the clues of the hollow for the victory.
    followUntil([] { return sees(text("Our blades only scratch those")); }, "the defeat's story");
    shot("110-defeat");
    EXPECT_FALSE(sees(text("The smugglers have it")));
    followToStep(78);
    shot("78-strengthen");
    followToStep(93);
    EXPECT_EQ(lastRequest("upEquip").params.size(), 2u);
    followToStep(107);
    EXPECT_TRUE(isFinishedOnServer("quest_yd_05"));
    EXPECT_EQ(storedSetting("guidTask5"), "1");
    followUntil([this] { return tasks().getIsTaskCompelte("quest_yd_04"); }, "the rematch");
    shot("110-rematch");
    EXPECT_EQ(storedTask("quest_yd_04"), 1);
    followUntil([] { return sees(text("So that is what a strengthened edge can do.")); },
                "the rematch's story");
    shot("110-rematch-won");
}

// The first reward takes the loaned ship back, and the harbour's first words after it say so.
TEST_F(FirstStepsJourney, TheLoanedShipGoesBackWithTheFirstRewardAndMiraSaysSo) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_01"}, .process = 2}, [](server::Command& command) {
        server::Fleet fleet(command);
        for (const server::Ship& ship : fleet.all()) fleet.scrap(ship.id());
        fleet.use(fleet.build(3, "Old Admiral"));
    });
    followUntil([] { return sees(text("taken his ship back")); }, "the word on the ship");
    EXPECT_TRUE(isFinishedOnServer("quest_yd_01"));
    ASSERT_EQ(thePlayer().currentDock().m_ships.size(), 1u);
    EXPECT_EQ(thePlayer().currentDock().m_ships.front()->queryInt("type"), 2) << "a brig";
    shot("24-own-brig");
    followToStep(27);
}

// An announcement covers the list as it comes, so that the reward's bubble waits for it. A finger that comes
// down on the bounties as soon as the announcement goes lifts under the bubble: the list keeps the lesson's
// task, and the bubble points at a reward to claim.
TEST_F(FirstStepsJourney, ATouchThatEndsUnderTheRewardsBubbleKeepsTheLessonsTask) {
    // The harbour opens the list by itself when the first lesson's task is done.
    bool covered = false;
    watchFrames([&covered] {
        const gui::Root* root = gui::Desktop::currentRoot();
        if (covered || !root || std::ranges::none_of(root->forms(), [](gui::Form* form) {
                return dynamic_cast<TaskListForm*>(form) != nullptr;
            }))
            return;
        ui().showNewFunctionForm("Training ground unlocked!");  // while the list slides in
        covered = true;
    });
    takeUpAt({.savedStep = 0, .held = {"quest_yd_01"}, .process = 2},
             [](server::Command& command) { command.state()["tasks"]["quest_xs_02"] = 0; });
    watchFrames({});
    ASSERT_TRUE(covered);
    const drive::Target bubble = textKey("newbie2").within(ofClass<NewbieForm>());
    const drive::Target announcement = ofClass<NewFunctionForm>();
    const engine::Vec2 ok = expect(picture("all_queding.png").within(announcement)).box.centre();
    const engine::Vec2 bounties = expect(picture("quest_xs.png")).box.centre();
    engine::Input& hand = engine::Director::instance().input();
    hand.touchDown(ok);
    step();
    ASSERT_FALSE(sees(bubble));
    hand.touchUp(ok);
    hand.touchDown(bounties);  // in the same frame, before the list looks again whether it is covered
    waitUntil("the reward's bubble", [&bubble] { return sees(bubble); });
    hand.touchUp(bounties);
    step();
    shot("20-touch-under-bubble");
    EXPECT_TRUE(all<TaskDetailsItem>().front()->getRewardBtn()->isEnabled());
    followUntil([this] { return isFinishedOnServer("quest_yd_01"); }, "the lesson's reward");
}

// The cannon's lesson past the merchant without the gun: no purchase made at all, or its gun sold before it
// was mounted, which the merchant's first window then shows sold.
struct WithoutTheGun {
    const char* what;
    int savedStep;
    void (*edit)(server::Command&);
};

void PrintTo(const WithoutTheGun& missing, std::ostream* out) {
    *out << missing.what;
}

const WithoutTheGun kWithoutTheGun[] = {
    {"never_bought", 182, [](server::Command&) {}},
    {"sold", 181,
     [](server::Command& command) {
         constexpr int kHour = 3600;
         Json::Value offers(Json::arrayValue);
         offers.append(
             server::object({{"shopItemID", "se1"}, {"resID", server::kLessonCannon}, {"sold", true}}));
         command.state()["shipShop"] =
             server::object({{"offers", offers},
                             {"refreshAt", Json::Int64{command.nowSeconds() + kHour}},
                             {"volume", 0},
                             {"serial", 1}});
     }},
};

class CannonWithoutTheGunJourney : public FirstStepsJourney,
                                   public testing::WithParamInterface<WithoutTheGun> {};

// Back in the harbour, the hand points at the merchant again, not at a dock whose ship bag has nothing to
// mount, or at nothing at all, and the lesson goes on to the mounted gun.
TEST_P(CannonWithoutTheGunJourney, TheLessonGoesBackToTheMerchant) {
    takeUpAt({.savedStep = GetParam().savedStep, .held = {server::kCannonLesson}}, GetParam().edit);
    bool dock = false;
    followUntil(
        [&] {
            dock = dock || sees(picture("main_chuanwu.png").within(ofClass<NewbieForm>()));
            return tutorial::step() == 178 && sees(ofClass<NewbieForm>());
        },
        "the hand on the merchant");
    EXPECT_FALSE(dock) << "the dock has no gun to mount";
    shot(std::string("merchant-again-") + GetParam().what);
    followToStep(195);
    EXPECT_TRUE(tasks().getIsTaskCompelte(server::kCannonLesson));
}

INSTANTIATE_TEST_SUITE_P(, CannonWithoutTheGunJourney, testing::ValuesIn(kWithoutTheGun),
                         testing::PrintToStringParamName());

// Every hand is placed, and the driver tells where its fingertip is, by where the game takes the fingertip to
// lie in the hand's picture: that is where the picture shows it, within a point of the picture.
TEST_F(FirstStepsJourney, TheGameTakesTheHandsFingertipToBeWhereThePictureShowsIt) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_01"}});
    followUntil([] { return sees(picture("quest_hand.png")); }, "the first hand");
    const auto& hand = dynamic_cast<const gui::Widget&>(*expect(picture("quest_hand.png")).node);
    const float point = 1 / hand.getContentSize().width;
    const Vec2 shown = fingertipInPicture();
    EXPECT_NEAR(shown.x, gui::kFingertip.x, point);
    EXPECT_NEAR(shown.y, gui::kFingertip.y, point);
    // What the game takes the hand to draw, as it keeps the hand whole in the window, holds what the picture
    // draws, and no more than a point beyond it.
    const Rect drawn = drawnInPicture();
    const Rect& taken = gui::kHandDrawn;
    for (const auto& [outer, inner] : {std::pair{-taken.minX(), -drawn.minX()},
                                       {-taken.minY(), -drawn.minY()},
                                       {taken.maxX(), drawn.maxX()},
                                       {taken.maxY(), drawn.maxY()}}) {
        EXPECT_GE(outer, inner);
        EXPECT_LE(outer, inner + point);
    }
    // The fist and the finger, which the game keeps off other controls, hold every pixel that the picture
    // shows, to a point.
    const HandPixels& pixels = handPixels();
    int outside = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.at(x, y) < 128) continue;
            const Vec2 at = pixels.fraction(x + 0.5f, y + 0.5f);
            const auto holds = [&at, point](const Rect& part) {
                return at.x >= part.minX() - point && at.x <= part.maxX() + point &&
                       at.y >= part.minY() - point && at.y <= part.maxY() + point;
            };
            if (!holds(gui::kHandFist) && !holds(gui::kHandFinger)) ++outside;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels that the hand shows outside its fist and finger";
    // A hand in its place touches that place with what the picture shows as its fingertip.
    EXPECT_LE(aimOf(hand).tip.distanceTo(hand.getParent()->convertToWorldSpace(hand.getPosition())), 1.5f);
}

// The voyage's hint asks for the helm, and the hand taps on the helm: a tap at its fingertip, wherever it
// shows in its swing, sets sail.
TEST_F(FirstStepsJourney, TheHandOfTheHelmsLessonIsOnTheHelm) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11"}});
    followUntil([] { return sees(picture("quest_hangxinganniu.png").within(ofClass<NewbieForm>())); },
                "the helm's lesson");
    expect(text("Drag to draw a route, then tap the helm."));
    const auto& hand =
        dynamic_cast<gui::Widget&>(*expect(picture("quest_hand.png").within(ofClass<NewbieForm>())).node);
    const Aim swung = mostWithdrawnOf(hand);
    // The handles stick out of the rim, which stands at 44 of the wheel's 56 points of half width.
    constexpr float kRim = 44.0f / 56;
    const Rect wheel = widget("quest_hangxinganniu.png").worldBox();
    EXPECT_LE(swung.tip.distanceTo(wheel.centre()), kRim * wheel.size.width / 2)
        << "the hand stands off the wheel's rim before it bounces";
    shot("232-helm");
    const std::size_t sailed = requests("navigation").size();
    tap(swung.tip + swung.towards * 4);
    EXPECT_GT(requests("navigation").size(), sailed) << "the tap where the hand showed did not set sail";
}

// The back key's question, asked while the forge slides in, stays above the forge's lesson and is answered.
TEST_F(FirstStepsJourney, TheQuestionToLeaveStaysAboveALessonThatComesUpAfterIt) {
    takeUpAt({.savedStep = 77, .held = {"quest_yd_05"}});
    const drive::Target question = ofClass<AlertDialog>().showing(textKey("item310"));
    followUntil([] { return sees(picture("main_qianghua.png").within(ofClass<NewbieForm>())); }, "the forge");
    engine::Director::instance().input().touchDown(expect(picture("main_qianghua.png")).box.centre());
    engine::Director::instance().input().touchUp(expect(picture("main_qianghua.png")).box.centre());
    step();
    press(engine::Key::Back);
    expect(question);
    wait(2);
    ASSERT_TRUE(sees(ofClass<StrengthForm>()));
    EXPECT_EQ(tutorial::step(), 79) << "the forge's lesson has come up";
    shot("79-question-over-lesson");
    EXPECT_TRUE(dynamic_cast<AlertDialog*>(drive::visibleForms().front()));
    tap(picture("all_quxiao.png").within(question));
    expectGone(question);
    expect(picture("all_qianghua.png").within(ofClass<NewbieForm>()));
}

// The pub's list is lost on the way as the pub opens for its lesson. The lesson's hand waits for the list,
// below the box that offers to ask again: above it, the hand would let the player refresh the offers beneath
// the box, and the list asked for again would then replace them under the hand on the recruit button.
TEST_F(FirstStepsJourney, ThePubsLessonWaitsForAListWhoseReplyWasLost) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_06"}});
    followToStep(125);
    loseNextReply("pubInfo");
    tap(lifted());
    const drive::Target retry = ofClass<AlertDialog>().showing(text("Try again?"));
    expect(retry);
    wait(2);
    EXPECT_TRUE(dynamic_cast<AlertDialog*>(drive::visibleForms().front())) << dump();
    shot("125-retry-before-the-lesson");
    tap(picture("all_queding.png").within(retry));
    expectGone(retry);
    followToStep(142);
}

TEST_F(FirstStepsJourney, TheWineCardBringsAHeroAndTheFormationEndsTheLesson) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_06"}});
    followUntil([] { return sees(ofClass<PubForm>()); }, "the pub");
    EXPECT_EQ(tutorial::step(), 126);
    shot("126-senior-pub");
    followToStep(130);
    EXPECT_EQ(lastRequest("pubInfo").params.at("type"), "2");
    EXPECT_EQ(storedTask("quest_yd_06"), 1) << "the hero is recruited";
    // The lit formation button comes with the word that the hero waits on the bench, as the hero does; the
    // formation's own lesson comes later.
    followUntil([] { return sees(text("wait on the bench")); }, "the formation's hint");
    shot("131-formation-hint");
    for (const Teammate* teammate : thePlayer().currentTeam().teammates()) {
        if (teammate->queryStr("resID") == server::kBenchedHero)
            EXPECT_FALSE(thePlayer().m_battleArray->isInFormation(teammate->queryStr("pID")));
    }
    followToStep(142);
    expect(ofClass<TaskListForm>());
    shot("142-task-reward");
    // After the reward the bubble shows the way out, as after every lesson's.
    followUntil([] { return tutorial::step() == 144; }, "the reward");
    expect(ofClass<NewbieForm>());
    expect(ofClass<TaskListForm>());
    followToStep(147);
    EXPECT_TRUE(isFinishedOnServer("quest_yd_06"));
    EXPECT_TRUE(holds("quest_yd_09"));
    EXPECT_EQ(storedSetting("newbieStep"), "147");
}

// The senior pub's recruit goes through, but its reply is lost: the pub the player comes back to has no card
// for the hand, and the lesson ends as after the recruit instead of keeping the pub still.
TEST_F(FirstStepsJourney, AHeroWhoseRecruitReplyIsLostEndsThePubLesson) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_06"}});
    tamper({.command = "recruit", .fault = Fault::LoseReply});
    followUntil([] { return sees(text("The server cannot be reached. Try again?")); }, "the lost reply");
    EXPECT_EQ(storedTask("quest_yd_06"), 1) << "the hero has joined";
    quit();

    login(As::Beginner);
    // The harbour opens the pub at the saved step, and its lesson ends as after the recruit.
    followUntil([] { return sees(ofClass<PubForm>()); }, "the pub");
    followToStep(142);
    expect(ofClass<TaskListForm>());
    EXPECT_EQ(storedTask("quest_yd_06"), 1);
}

// The hands of the merchant, its goods, the exchange, the ship's open slot and the bag lie on what they point
// at, and so do those of the fitting-out that follows.
TEST_F(FirstStepsJourney, TheCannonIsBoughtMountedAndUpgradedWhereTheHandsPoint) {
    takeUpAt({.savedStep = 177, .held = {"quest_yd_10"}});
    followToStep(195);
    expect(ofClass<TaskListForm>());
    followUntil([this] { return holds("quest_yd_12"); }, "the fitting-out");
    followToStep(220);
    expect(ofClass<TaskListForm>());
    EXPECT_TRUE(tasks().getIsTaskCompelte("quest_yd_12"));
}

// The prestige that the merchant's lesson counts on can be spent before it, on the pub's sailors say: the
// lesson then waits in a free harbour, instead of sending the player round the merchant and the shipyard for
// a cannon that cannot be bought, and goes on once the player has the price.
TEST_F(FirstStepsJourney, TheMerchantsLessonWaitsForThePrestigeOfItsCannon) {
    takeUpAt({.savedStep = 177, .held = {"quest_yd_10"}},
             [](server::Command& command) { server::Wallet(command).set(server::Currency::Prestige, 0); });
    wait(5);
    EXPECT_TRUE(isHomeOnTop());
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << dump();
    shot("merchant-waits-for-prestige");
    quit();

    editRole(As::Beginner, [](server::Command& command) {
        const int price = command.tables().record("item_config", server::kLessonCannon)["prestige"].asInt();
        server::Wallet(command).set(server::Currency::Prestige, price);
    });
    login(As::Beginner);
    followToStep(195);
    expect(ofClass<TaskListForm>());
}

TEST_F(FirstStepsJourney, TheMerchantIsRescuedWhereTheHandPoints) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_09"}});
    followToStep(148);
    // Only a hand bounces by the gate, and the world map leaves the player to find the way.
    expect(picture("quest_hand.png"));
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
    shot("147-gate-hand");
    expectLoneHandOn(picture("main_guanqia.png"));
    // The hand waits for the player as long as it takes.
    wait(10);
    expectLoneHandOn(picture("main_guanqia.png"));
    tap(picture("main_guanqia.png"));
    form<WorldForm>();
    EXPECT_EQ(tutorial::step(), 149);
    shot("149-world-map");
    tap(ofClass<CheckPoint>().showing(text("Gull Cay")));
    form<MissionForm>();
    wait(1);
    EXPECT_EQ(tutorial::step(), 151);
    shot("150-finger");
    expectLoneHandOn(ofClass<MissionItem>().showing(text("The Stolen Chart")));
    tap(ofClass<MissionItem>().showing(text("The Stolen Chart")));
    followToStep(166);
    EXPECT_EQ(lastRequest("doMission").params.at("mID"), "stage02_1");
    expect(ofClass<TaskListForm>());
    shot("166-task-list");
    followToStep(172);
    EXPECT_EQ(picture("quest_hand.png").find().size(),
              picture("quest_hand.png").within(ofClass<NewbieForm>()).find().size())
        << "the gate's hand has gone with its step";
    EXPECT_TRUE(isFinishedOnServer("quest_yd_09"));
    EXPECT_EQ(storedSetting("guidTask9"), "1");
    EXPECT_TRUE(holds("quest_yd_10"));
    shot("172-shipyard");
}

TEST_F(FirstStepsJourney, APaybackLostAtSeaBringsTheFittingOut) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11"}});
    followUntil([] { return sees(ofClass<SailForm>()); }, "the voyage");
    EXPECT_EQ(lastRequest("startNavigation").params.at("oceanID"), "haiyu01");
    shot("230-payback-route");
    followUntil([this] { return holds("quest_yd_12"); }, "the planned defeat at sea");
    EXPECT_EQ(storedTask("quest_yd_11"), 0);
    followToStep(202);
    EXPECT_TRUE(isHomeOnTop());
    EXPECT_EQ(storedSetting("newbieStep"), "201");
    shot("202-fitting-out");
}

TEST_F(FirstStepsJourney, TheArmedShipWinsThePaybackAndTheMapShowsTheWayInland) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11"}},
             [](server::Command& command) { server::Tasks(command).finish("quest_yd_12"); });
    EXPECT_EQ(storedSetting("guidTask12"), "1");
    followUntil([] { return sees(ofClass<SailForm>()); }, "the armed voyage");
    EXPECT_EQ(tutorial::step(), 255);
    followUntil([this] { return storedTask("quest_yd_11") == 1; }, "the raiders sunk");
    followUntil([] { return tutorial::step() == 262; }, "the far side of the bay");
    shot("262-far-side");
    followToStep(265);
    shot("265-settlement");
    followToStep(268);
    expect(ofClass<TaskListForm>());
    EXPECT_EQ(requests("navigationBack").size(), 1u);
    followToStep(272);
    EXPECT_TRUE(isFinishedOnServer("quest_yd_11"));
    EXPECT_TRUE(holds("quest_yd_13"));
    followUntil([] { return sees(ofClass<WorldForm>()); }, "the world map");
    followToStep(273);
    EXPECT_EQ(storedSetting("newbieStep"), "273");
    shot("273-inland");
}

TEST_F(FirstStepsJourney, TheWayInlandEndsAtTheTaskListAndBringsTheLookout) {
    takeUpAt({.savedStep = 273, .held = {"quest_yd_13"}});
    // Past the story no overlay holds the player, but hands show the gate, the area and the mission.
    expectLoneHandOn(picture("main_guanqia.png"));
    followUntil([] { return sees(ofClass<WorldForm>()); }, "the world map");
    EXPECT_FALSE(sees(ofClass<DialogForm>()));
    expectLoneHandOn(ofClass<CheckPoint>().showing(text("Gull Cay")));
    followUntil([] { return sees(ofClass<MissionForm>()); }, "the mission list");
    settle();
    expectLoneHandOn(ofClass<MissionItem>().showing(text("Smugglers' Path")));
    followUntil([this] { return tasks().getIsTaskCompelte("quest_yd_13"); }, "the smugglers' path");
    // The victory sends the player home, where the task list gives the reward.
    followToStep(292);
    expect(ofClass<TaskListForm>());
    shot("292-task-reward");
    followUntil(
        [this] {
            return isFinishedOnServer("quest_yd_13") && isHomeOnTop() && !sees(ofClass<TaskListForm>());
        },
        "the reward");
    EXPECT_TRUE(holds("quest_yd_14"));
}

TEST_F(FirstStepsJourney, TheLookoutOpensTheSecondSeaWhoseWrecksAreWon) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_14"}, .process = 1});
    followToStep(316);
    expect(ofClass<TaskListForm>());
    followUntil([] { return sees(ofClass<NewFunctionForm>()); }, "the second sea");
    EXPECT_TRUE(isFinishedOnServer("quest_yd_14"));
    EXPECT_TRUE(holds("quest_lv_01"));
    shot("320-second-sea");
    followUntil([] { return sees(ofClass<SailForm>()); }, "the voyage");
    EXPECT_EQ(lastRequest("startNavigation").params.at("oceanID"), "haiyu02");
    followToStep(342);
    expect(ofClass<TaskListForm>());
    shot("342-task-reward");
    followToStep(347);
    EXPECT_TRUE(isFinishedOnServer("quest_lv_01"));
    EXPECT_EQ(storedSetting("levelTask1"), "1");
    EXPECT_TRUE(holds("quest_lv_03"));
}

// A branch task done beside the lookout waits in the list: the lookout's reward leaves the list open on it,
// and the second sea comes once it is claimed and the list left.
TEST_F(FirstStepsJourney, TheLookoutsRewardLeavesTheListOpenOnAnotherReadyReward) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_14"}, .process = 1}, [](server::Command& command) {
        if (!server::Tasks(command).holds("quest_fz_01")) server::Tasks(command).give("quest_fz_01");
        command.state()["tasks"]["quest_fz_01"] = 10;
    });
    followToStep(316);
    expect(ofClass<TaskListForm>());
    followUntil([this] { return isFinishedOnServer("quest_yd_14"); }, "the lookout's reward");
    followUntil([] { return sees(ofClass<NewFunctionForm>()); }, "the second sea");
    EXPECT_TRUE(isFinishedOnServer("quest_fz_01")) << "the list closed before the second reward was claimed";
    EXPECT_EQ(tasks().getTask("quest_fz_01"), nullptr);
}

// With the friend bar up the show room's pieces open nothing, on a visit as in the player's own harbour: its
// lesson waits for a visit without it instead of a hand on a piece that does not answer.
TEST_F(FirstStepsJourney, TheShowRoomsLessonWaitsForAVisitOfTheOwnHarbour) {
    takeUpAt({.savedStep = 351, .held = {"quest_lv_03"}});
    expect(picture("main_chenlie.png").within(ofClass<NewbieForm>()));
    struct Looking {
        const char* where;
        bool visiting;
    };
    for (const Looking looking : {Looking{"a friend's harbour", true}, Looking{"the own harbour", false}}) {
        SCOPED_TRACE(looking.where);
        thePlayer().m_openInteractModel = true;
        thePlayer().m_friendState = looking.visiting;
        const bool lessonUp = sees(ofClass<NewbieForm>());
        tap(lessonUp ? picture("main_chenlie.png").within(ofClass<NewbieForm>())
                     : picture("main_chenlie.png"));
        form<ShowRoomForm>();
        wait(1);
        EXPECT_FALSE(sees(ofClass<NewbieForm>()));
        tap(picture("all_guanbianniu.png"));
        expectGone(ofClass<ShowRoomForm>());
    }

    thePlayer().m_openInteractModel = false;
    thePlayer().m_friendState = false;
    tap(picture("main_chenlie.png"));
    followUntil([] { return sees(ofClass("TreasureInformationForm")); }, "the piece's details");
}

TEST_F(FirstStepsJourney, TheShowRoomLeadsToARobOfTheWeakestHolderThatEndsTheLesson) {
    takeUpAt({.savedStep = 0, .held = {"quest_lv_03"}});
    followUntil([] { return sees(ofClass<ShowRoomForm>()); }, "the show room");
    EXPECT_EQ(storedSetting("newbieStep"), "351");
    shot("353-show-room");
    followUntil([] { return sees(ofClass<RobForm>()); }, "the rob form");
    shot("357-rob");
    followToStep(358);
    // The first holder is the weakest, and is beaten.
    followUntil([this] { return tasks().getIsTaskCompelte("quest_lv_03"); }, "the rob");
    EXPECT_EQ(lastRequest("robTreasure").params.at("treasureID"), "bw_2_3");
    followToStep(366);
    expect(ofClass<TaskListForm>());
    shot("366-task-reward");
    followToStep(370);
    EXPECT_TRUE(isFinishedOnServer("quest_lv_03"));
    EXPECT_TRUE(holds("quest_yd_08"));
}

TEST_F(FirstStepsJourney, TheSkillLessonEndsAtTheSkillButtonAndItsRewardLeadsToTheFormation) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}});
    followToStep(374);
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
    shot("374-skill-button");
    expectLoneHandOn(picture("main_jineng.png"));
    wait(10);
    expectLoneHandOn(picture("main_jineng.png"));  // it waits for the player
    tap(picture("main_jineng.png"));
    expect(ofClass("AdvancedSkillsForm"));
    settle();
    shot("374-skills");

    // The scroll that Old Tobin handed over is in the bag: the skill rises with it, where the hand points,
    // and nothing is bought.
    expect(text("(1/1)"));
    EXPECT_FALSE(sees(picture("skill_jbjinjie.png")));
    expect(picture("skill_jinjie.png").within(ofClass<NewbieForm>()));
    expect(picture("quest_hand.png").within(ofClass<NewbieForm>()));
    const int gold = thePlayer().queryInt("money");
    tap(picture("skill_jinjie.png"));
    settle();
    EXPECT_EQ(storedTask("quest_yd_08"), 1);
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("jn_js_1"), 0);
    EXPECT_EQ(thePlayer().queryInt("money"), gold);
    // The advance done, the bubble shows the way out to the reward.
    expect(textKey("newbie1").within(ofClass<NewbieForm>()));
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    expectGone(ofClass("AdvancedSkillsForm"));
    followToStep(391);
    expect(ofClass<TaskListForm>());
    wait(2);
    shot("391-task-reward");
    // The skill lesson's reward is claimed as the others are, and its exit is pointed at.
    followUntil([] { return sees(textKey("newbie1").within(ofClass<NewbieForm>())); }, "the exit");
    EXPECT_EQ(tutorial::step(), 393);
    EXPECT_TRUE(std::ranges::any_of(requests("completeTask"), [](const drive::Request& request) {
        return request.params.at("taskID") == "quest_yd_08";
    }));
    shot("392-exit");
    // The reward's pointer stays until every finished story task is claimed, then moves to the exit.
    followToStep(397);
    EXPECT_TRUE(isFinishedOnServer("quest_yd_08"));
    EXPECT_TRUE(holds("quest_lv_04"));
    EXPECT_EQ(storedSetting("newbieStep"), "397");
}

// The strip lists the crew by level: with a gunner above the captain, the lesson still shows the fencer whose
// scroll it gave, and his skill rises with it.
TEST_F(FirstStepsJourney, TheSkillLessonShowsTheFencerWhoseScrollItGave) {
    constexpr int kFencer = 1;
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}}, [](server::Command& command) {
        const std::vector<server::Teammate> crew = server::Crew(command).all();
        const int highest = std::ranges::max(
            crew | std::views::transform([](const server::Teammate& each) { return each.level.get(); }));
        for (server::Teammate each : crew) {
            if (each.occupation() != kFencer) each.level = highest + 1;
        }
    });
    followToStep(374);
    tap(picture("main_jineng.png"));
    expect(ofClass("AdvancedSkillsForm"));
    settle();
    shot("374-skills-of-the-fencer");
    expect(text("Fencer Scroll I"));
    expect(text("(1/1)"));
    const int gold = thePlayer().queryInt("money");
    tap(picture("skill_jinjie.png").within(ofClass<NewbieForm>()));
    settle();
    EXPECT_EQ(storedTask("quest_yd_08"), 1);
    EXPECT_EQ(thePlayer().queryInt("money"), gold);
}

// A fencer too young for his advance cannot take the scroll: the lesson leaves no hand on an Advance that
// does nothing, and the player finds the way on.
TEST_F(FirstStepsJourney, TheSkillLessonHoldsNobodyAtAnAdvanceThatCannotBeTaken) {
    constexpr int kFencer = 1;
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}}, [](server::Command& command) {
        for (server::Teammate each : server::Crew(command).all()) {
            if (each.occupation() == kFencer) each.level = 1;
        }
    });
    followToStep(374);
    tap(picture("main_jineng.png"));
    expect(ofClass("AdvancedSkillsForm"));
    settle();
    shot("374-skills-of-a-young-fencer");
    followUntil([] { return !sees(ofClass("AdvancedSkillsForm")); }, "the way out of the skills");
}

TEST_F(FirstStepsJourney, TheBagsFingerLeavesTheLitSkillButtonInSight) {
    // At the level that opens the elite missions, whose announcement brings the bag's finger.
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}, .level = 15});
    followToStep(372);
    // The announcement came while the scroll flew to the bar. The lesson's hand comes with the light and
    // shows the skill button, which the step asks for, and the bag's finger waits for it: one hand at a
    // time.
    thePlayer().m_equipGuideStep = "1";
    followUntil([] { return sees(ofClass("ImageEx")) && tutorial::step() == 374; }, "the skill's light");
    ASSERT_TRUE(sees(picture("main_jineng.png"))) << "the bar has scrolled the lit button away";
    const float lit = expect(ofClass("ImageEx")).node->worldBox().centre().x;
    EXPECT_NEAR(lit, widget("main_jineng.png").worldBox().centre().x, 2);
    shot("372-skill-light-and-hand");
    expectLoneHandOn(picture("main_jineng.png"));
    EXPECT_EQ(picture("quest_hand.png").find().size(), 1u);
    // The bar puts a new finger at the bag each time it comes to rest.
    const engine::Node* loneHand = expect(picture("quest_hand.png")).node;
    const auto bagFinger = [this, loneHand]() -> const engine::Node* {
        for (const auto& child : form<HomeForm>().getChildren()) {
            if (dynamic_cast<const gui::Finger*>(child.get()) && child.get() != loneHand) return child.get();
        }
        return nullptr;
    };
    ASSERT_NE(bagFinger(), nullptr) << "the bag's finger is gone for good";
    EXPECT_FALSE(bagFinger()->isVisible());
    shot("374-skill-hand-alone");
}

// The bag's finger shows as the harbour does after the elite missions open. Once the harbour has been shown
// again without it, the bag that the player opens is their own: no bubble holds it to its way out.
TEST_F(FirstStepsJourney, TheBagOpenedWithoutItsFingerIsThePlayersOwn) {
    takeUpAt({.savedStep = 433, .held = {"quest_lv_16"}, .level = 15});
    wait(1);
    thePlayer().m_newFuncLevel = "15";
    form<HomeForm>().onActive(nullptr);
    confirm();
    wait(1);
    expect<gui::Finger>();
    form<HomeForm>().onActive(nullptr);
    wait(1);
    ASSERT_FALSE(sees(ofClass<gui::Finger>()));
    shot("bag-finger-gone");
    tap(picture("main_cangku.png"));
    form<TeammateInfoForm>();
    settle();
    shot("bag-of-its-own");
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << "a bubble holds the bag to its way out";
}

// Among friends the harbour's own buttons take no touch: the cannon's lesson waits until the player is back
// at the adventure bar, rather than lifting a button that does nothing over the friends' bar and its way
// back.
TEST_F(FirstStepsJourney, AHarbourLessonWaitsWhileTheFriendsBarStands) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_10"}});
    followUntil([] { return sees(picture("main_chuanwu.png").within(ofClass<NewbieForm>())); }, "the lesson");
    thePlayer().setOpenInteractModel(true);
    form<HomeForm>().onActive(nullptr);
    settle();
    shot("lesson-among-friends");
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << "the lesson's overlay holds the friends' bar";
    thePlayer().setOpenInteractModel(false);
    form<HomeForm>().onActive(nullptr);
    followUntil([] { return sees(picture("main_chuanwu.png").within(ofClass<NewbieForm>())); },
                "the lesson back at the bar");
}

TEST_F(FirstStepsJourney, TheFormationsHandStaysAloneWhenLevelFifteenBringsTheBagsFinger) {
    takeUpAt({.savedStep = 397, .held = {"quest_lv_04"}, .level = 15});
    wait(1);
    // The level's notice comes as the harbour is shown again after the box of the new level.
    thePlayer().m_newFuncLevel = "15";
    form<HomeForm>().onActive(nullptr);
    confirm();
    wait(1);
    expectLoneHandOn(picture("main_zhenxing.png"));
    EXPECT_EQ(picture("quest_hand.png").find().size(), 1u) << "the bag's finger shows beside the lesson's";
    shot("397-formation-hand-alone");
}

TEST_F(FirstStepsJourney, TheFormationLessonSeatsTheThirdMateAndItsRewardLeadsToTheFriends) {
    takeUpAt({.savedStep = 397, .held = {"quest_lv_04"}});
    wait(1);
    expect(picture("main_tishi.png").within(picture("main_zhenxing.png")));
    // After Mira's line the mark alone says nothing of a tap: a hand shows the button.
    expectLoneHandOn(picture("main_zhenxing.png"));
    EXPECT_TRUE(std::ranges::none_of(requests("clientSet"), [](const drive::Request& request) {
        return request.params.at("key") == "newbieStep";
    })) << "the step was saved already";
    shot("397-formation-mark");
    tap(picture("main_zhenxing.png"));
    FormationForm& formation = form<FormationForm>();
    EXPECT_EQ(tutorial::step(), 403);
    EXPECT_EQ(formation.getAdvCount(), 2);
    settle();
    shot("403-seat-a-mate");

    // The hand sweeps from the bench towards the deck, in a window of any size; the player drags along it.
    followUntil([] { return tutorial::step() == 404; }, "the seated mate");
    expect(ofClass<NewbieForm>());
    EXPECT_EQ(tutorial::step(), 404);
    shot("404-leave");
    followToStep(415);
    EXPECT_TRUE(isFinishedOnServer("quest_lv_04") || storedTask("quest_lv_04") == 1);
    expect(ofClass<TaskListForm>());
    followToStep(421);
    EXPECT_TRUE(holds("quest_lv_16"));
}

// "Put the sturdy ones in front": beside the hero of the senior pub waits the first pub's recruit, a gunner
// who has had a fight more, and the hand carries the hero to the front rank.
TEST_F(FirstStepsJourney, TheFormationLessonPutsTheSturdiestOfTheBenchInFront) {
    std::string gunner;
    takeUpAt({.savedStep = 397, .held = {"quest_lv_04"}}, [&gunner](server::Command& command) {
        server::Teammate recruit =
            server::Crew(command).recruit(server::Teammate::roll(command, "adv_gun_1"));
        recruit.gainExp(10);  // so that the bench lists it first
        gunner = recruit.id();
    });
    tap(picture("main_zhenxing.png"));
    form<FormationForm>();
    EXPECT_EQ(tutorial::step(), 403);
    settle();
    shot("403-sturdiest");
    followUntil([] { return tutorial::step() >= 405; }, "the saved formation");

    const BattleArray& formation = *thePlayer().m_battleArray;
    const auto seatOf = [&formation](const std::string& pID) {
        return std::ranges::find(formation.m_seats, pID) - formation.m_seats.begin();
    };
    const Teammate* hero = thePlayer().m_team->getTeamateByResID(server::kBenchedHero);
    ASSERT_NE(hero, nullptr);
    EXPECT_LT(seatOf(hero->queryStr("pID")), 3) << "the hero is not in the front rank";
    EXPECT_FALSE(formation.isInFormation(gunner));
}

/// The step after the last lesson's task list.
constexpr int kStepLessonsOver = 433;

class FriendsLessonJourney : public FirstStepsJourney {
protected:
    /// From the friends' news to the last step, following only what the screens point at: a captain's Add,
    /// the friends screen's way out once the request is sent, and the task list's reward and exit.
    void followTheLessonToItsEnd() {
        takeUpAt({.savedStep = 0, .held = {"quest_lv_16"}});
        followUntil([] { return tutorial::step() == 425; }, "the hand on Find");
        settle();
        EXPECT_FALSE(sees(picture("quest_yindao.png").within(picture("main_txhd.png"))))
            << "the pool's tip asks for a wish while the hand points at Find";
        followToStep(426);
        EXPECT_EQ(storedSetting("newbieStep"), "426");
        followUntil([] { return tutorial::step() == 427; }, "the hand on Add");
        ASSERT_NE(lifted(), nullptr);
        EXPECT_EQ(lifted()->pictureName(), "friend_jiahaoyou.png");
        shot("427-add");
        followUntil([] { return tutorial::step() == 428; }, "the way out of the friends screen");
        shot("428-friends-done");
        followUntil([] { return tutorial::step() == 432; }, "the exit of the last task list");
        shot("432-all-done");
        followUntil([] { return tutorial::step() == kStepLessonsOver && isHomeOnTop(); },
                    "the harbour after the last lesson");
        EXPECT_TRUE(isFinishedOnServer("quest_lv_16"));
        shot("433-lessons-over");
    }
};

TEST_F(FriendsLessonJourney, LeadsThroughARequestToItsReward) {
    followTheLessonToItsEnd();
}

// The lesson over, a hand at the new friend's card shows the way to the chest that waits in that harbour, and
// the friends screen's note names the chest and the pool there, which answer. In the new friend's harbour the
// chest is to be caught first, and only then does the pool's tip ask for a wish, once the pool is in sight.
TEST_F(FriendsLessonJourney, TheNewFriendsHarbourPointsAtTheChestAndThenAtTheWishPool) {
    followTheLessonToItsEnd();
    const drive::Target poolTip = picture("quest_yindao.png").within(picture("main_txhd.png"));
    const drive::Target newFriend = ofClass<FrendBtn>().showing(text("Corwin"));
    expectLoneHandOn(newFriend);
    shot("433-hand-on-the-new-friend");
    // The harbour's second page, with the pool, stays in sight for the visit.
    drag({Vec2{800, 300}, Vec2{200, 300}});
    wait(1);
    followUntil([] { return sees(ofClass<FriendBoxForm>()); }, "the new friend's chest");
    form<FriendBoxForm>();
    EXPECT_FALSE(sees(picture("quest_hand.png").within(ofClass<HomeForm>())))
        << "the hand at the new friend's card stays through the visit";
    expect(textKey("friendBoxHint"));
    EXPECT_FALSE(sees(poolTip)) << "the pool's tip points at a pool that takes no tap";
    shot("visit-chest");
    tap(picture("other_fly1.png"));
    followUntil([] { return !sees(ofClass<FriendBoxForm>()); }, "the chest caught");
    wait(1);
    const drive::Sight tip = expect(poolTip);
    EXPECT_TRUE(Rect({}, winSize()).intersection(tip.box) == tip.box);
    expect(textKey("item450").within(picture("quest_yindao.png")));
    shot("visit-pool");
    // On the first page the pool is out of sight, and its tip would show a sliver pointing out of the window.
    drag({Vec2{200, 300}, Vec2{800, 300}});
    wait(1);
    EXPECT_FALSE(sees(poolTip)) << "the pool's tip stands at the window's edge";
    drag({Vec2{800, 300}, Vec2{200, 300}});
    wait(1);
    tap(picture("main_txhd.png"));
    expectMessage("jiaohu12");

    // Back in the harbour at large, where the pool shows no plate, its tip goes too.
    tap(picture("quest_huicheng.png"));
    tap(picture("main_maoxian.png"));
    wait(1);
    drag({Vec2{800, 300}, Vec2{200, 300}});
    wait(1);
    EXPECT_FALSE(sees(picture("quest_yindao.png").within(picture("main_txhd.png"))));
    shot("harbour-after-the-wish");
}

}  // namespace

namespace {

/// A player who quits inside a lesson, where the step is a saved one or lies beyond it.
struct Quitting {
    server::StoryPoint from;
    int quitAt;          ///< the step reached when the game is left
    int resumedAt;       ///< the saved step that the next login goes on from
    int finishesAt;      ///< a later step of the same segment that the player still reaches
    bool armed = false;  ///< the ship was fitted out for the payback
    /// The screen on which the game is left, where the step alone does not tell.
    const char* quitOn = nullptr;
};

void PrintTo(const Quitting& quitting, std::ostream* out) {
    *out << "quit_at_" << quitting.quitAt;
    if (quitting.quitOn) *out << "_on_" << quitting.quitOn;
}

class FirstStepsResumeJourney : public FirstStepsJourney, public testing::WithParamInterface<Quitting> {
protected:
    /// Takes the story up and follows the lesson to where the player leaves it.
    void followToTheQuitting(const Quitting& quitting) {
        takeUpAt(quitting.from, [&quitting](server::Command& command) {
            if (quitting.armed) server::Tasks(command).finish("quest_yd_12");
        });
        if (quitting.quitOn) {
            followUntil(
                [&quitting] { return tutorial::step() == quitting.quitAt && sees(ofClass(quitting.quitOn)); },
                quitting.quitOn);
        } else {
            followToStep(quitting.quitAt);
        }
        settle();
    }
};

TEST_P(FirstStepsResumeJourney, ALoginGoesOnFromTheLastSavedStepAndTheLessonCanStillBeFinished) {
    const Quitting& quitting = GetParam();
    followToTheQuitting(quitting);
    shot("quit-" + std::to_string(quitting.quitAt));
    EXPECT_EQ(storedSetting("newbieStep"), std::to_string(quitting.resumedAt));
    quit();

    // The harbour, or the screen that the saved step goes on to at once.
    login(As::Beginner);
    EXPECT_EQ(thePlayer().m_taskList->getClientSetNewbieStep(), quitting.resumedAt);
    followToStep(quitting.finishesAt);
    shot("resumed-" + std::to_string(quitting.quitAt));

    // From the fitting-out on, the player goes on to the end of the tutorial, by the task list of every
    // lesson.
    constexpr int kOnToTheEndFrom = 202;
    if (quitting.finishesAt < kOnToTheEndFrom) return;
    for (const int reward : {220, 268, 292, 316, 342, 366, 391, 415, 426, 430}) {
        if (reward > quitting.finishesAt) followToStep(reward);
    }
    EXPECT_EQ(storedSetting("newbieStep"), "426");
}

const Quitting kQuittings[] = {
    {{.savedStep = 0, .held = {"quest_yd_01"}}, 10, 6, 20, false, "SailForm"},  // on the first voyage
    {{.savedStep = 0, .held = {"quest_yd_02"}}, 27, 26, 44},                    // at the pub's door
    {{.savedStep = 0, .held = {"quest_yd_02"}}, 30, 26, 51},     // inside the pub, after recruiting
    {{.savedStep = 0, .held = {"quest_yd_03"}}, 53, 50, 69},     // on the mission list
    {{.savedStep = 105, .held = {"quest_yd_04"}}, 77, 77, 93},   // strengthening pointed at
    {{.savedStep = 105, .held = {"quest_yd_04"}}, 79, 77, 93},   // in the forge, the weapon strengthened
    {{.savedStep = 0, .held = {"quest_yd_04"}}, 102, 99, 105},   // in the bag, one piece put on
    {{.savedStep = 0, .held = {"quest_yd_06"}}, 128, 126, 142},  // in the pub, the hero offered
    {{.savedStep = 0, .held = {"quest_yd_02"}}, 45, 26, 51},     // on the task list, its reward pointed at
    {{.savedStep = 0, .held = {"quest_yd_09"}}, 149, 147, 166},  // on the world map, where nothing points
    {{.savedStep = 0, .held = {"quest_yd_09"}}, 151, 147, 166},  // on the mission list, the finger shown
    // In the shipyard, the new ship shown, and at its deployment.
    {{.savedStep = 0, .held = {"quest_yd_10"}}, 174, 172, 195, false, "NewbieAnimateForm2"},
    {{.savedStep = 0, .held = {"quest_yd_10"}}, 175, 172, 195},
    {{.savedStep = 0, .held = {"quest_yd_10"}}, 179, 177, 195, false, "ShipEquipShopForm"},  // in the shop
    {{.savedStep = 0, .held = {"quest_yd_10"}}, 185, 181, 195},  // in the ship bag, the cannon bought
    // On the upgrade form, the hand on its button, and once the cannon is upgraded.
    {{.savedStep = 0, .held = {"quest_yd_11", "quest_yd_12"}}, 205, 201, 220, false, "EquipUpgradeForm"},
    {{.savedStep = 0, .held = {"quest_yd_11", "quest_yd_12"}}, 206, 206, 220, false, "EquipUpgradeForm"},
    {{.savedStep = 0, .held = {"quest_yd_11", "quest_yd_12"}}, 210, 206, 220},  // in the sailors' bag
    {{.savedStep = 0, .held = {"quest_yd_11"}}, 231, 227, 202},                 // at sea, the course traced
    {{.savedStep = 0, .held = {"quest_yd_11"}}, 246, 227, 202},  // the dinghy sunk, the sloop's course traced
    {{.savedStep = 0, .held = {"quest_yd_11"}}, 262, 0, 268, true},  // crossing the bay armed
    {{.savedStep = 0, .held = {"quest_yd_11"}}, 265, 0, 268, true, "SailSettleForm"},  // at the settlement
    {{.savedStep = 0, .held = {"quest_yd_13"}}, 273, 273, 292},  // on the world map, after the way inland
    // On the mission list of the lookout, whose lesson has no steps before its reward.
    {{.savedStep = 273, .held = {"quest_yd_14"}}, 0, 273, 316, false, "MissionForm"},
    {{.savedStep = 0, .held = {"quest_lv_01"}}, 328, 0, 342},    // at the second sea, nothing saved yet
    {{.savedStep = 0, .held = {"quest_lv_03"}}, 353, 351, 366},  // in the show room
    {{.savedStep = 0, .held = {"quest_lv_03"}}, 357, 351, 366},  // on the rob form
    {{.savedStep = 0, .held = {"quest_lv_03"}}, 360, 351, 366, false, "SeaBattleForm"},  // in the rob's fight
    // On the skills form, where nothing points, and on the formation while the hand sweeps.
    {{.savedStep = 0, .held = {"quest_yd_08"}}, 374, 373, 397, false, "AdvancedSkillsForm"},
    {{.savedStep = 397, .held = {"quest_lv_04"}}, 403, 397, 421, false, "FormationForm"},
    {{.savedStep = 397, .held = {"quest_lv_04"}}, 404, 397, 421},  // in the formation, the mate seated
    {{.savedStep = 0, .held = {"quest_lv_16"}}, 422, 421, 426},    // on the way to the friends
};

INSTANTIATE_TEST_SUITE_P(, FirstStepsResumeJourney, testing::ValuesIn(kQuittings),
                         testing::PrintToStringParamName());

// Where the player would quit, a reply is lost instead and the retry declined: the game logs in again in the
// same run, from the start screen, and what it holds then goes on as a fresh start does.
using FirstStepsReloginJourney = FirstStepsResumeJourney;

TEST_P(FirstStepsReloginJourney, ALoginAgainAfterALostReplyGoesOnAsAFreshStartDoes) {
    const Quitting& quitting = GetParam();
    followToTheQuitting(quitting);
    loseNextReply("synchData");
    thePlayer().synchData();
    tap(picture("all_quxiao.png").within(ofClass<AlertDialog>().showing(text("Try again?"))));
    waitUntil("the start screen", [] { return currentPlayer() == nullptr; });

    login(As::Beginner);
    EXPECT_EQ(thePlayer().m_taskList->getClientSetNewbieStep(), quitting.resumedAt);
    followToStep(quitting.finishesAt);
    shot("relogged-" + std::to_string(quitting.quitAt));
}

INSTANTIATE_TEST_SUITE_P(, FirstStepsReloginJourney, testing::ValuesIn(kQuittings),
                         testing::PrintToStringParamName());

/// A payback voyage whose session is refused one step into a leg that leads to the sloop.
struct RefusedAtSea {
    bool armed;      ///< the ship was fitted out, and sails for the sloop from the harbour
    int courseStep;  ///< the step at which the hand traces the course to the sloop
    int finishesAt;  ///< where the lesson goes on to
};

void PrintTo(const RefusedAtSea& voyage, std::ostream* out) {
    *out << (voyage.armed ? "armed" : "unarmed") << "_at_" << voyage.courseStep;
}

class FirstStepsRefusedAtSeaJourney : public FirstStepsJourney,
                                      public testing::WithParamInterface<RefusedAtSea> {};

// The game logs in again and takes the voyage up where the ship lies, and the lesson's course leads on to
// the sloop, as after a fresh start: not back to the dinghy sunk at the first leg's end, nor across the bay
// with the sloop still afloat.
TEST_P(FirstStepsRefusedAtSeaJourney, AVoyageTakenUpAfterALoginAgainSailsOnToTheSloop) {
    const RefusedAtSea& voyage = GetParam();
    takeUpAt({.savedStep = 0, .held = {"quest_yd_11"}}, [&voyage](server::Command& command) {
        if (voyage.armed) server::Tasks(command).finish("quest_yd_12");
    });
    followToStep(voyage.courseStep);
    const std::size_t sailed = requests("navigation").size();
    followUntil([&] { return requests("navigation").size() > sailed; }, "a step towards the sloop");
    answerNext("navigation", R"({"ackMsgFlag": 12})");
    expectMessage("internet02");
    tap(picture("all_queding.png").within(ofClass<AlertDialog>()));
    waitUntil("the start screen", [] { return currentPlayer() == nullptr; });

    login(As::Beginner);
    followUntil([] { return sees(picture("quest_hand.png").within(ofClass<SailForm>())); }, "the course");
    const SailForm& sailing = form<SailForm>();
    ASSERT_FALSE(sailing.fixedPath().empty());
    EXPECT_EQ(sailing.fixedPath().back()->m_id, "105") << "the course does not lead to the sloop";
    shot("taken-up-" + std::to_string(voyage.courseStep));
    followToStep(voyage.finishesAt);
    // The sloop was met: the payback was lost as the lesson plans, or won by the armed ship.
    EXPECT_TRUE(voyage.armed ? isFinishedOnServer("quest_yd_11") : holds("quest_yd_12"));
}

INSTANTIATE_TEST_SUITE_P(, FirstStepsRefusedAtSeaJourney,
                         testing::Values(RefusedAtSea{false, 246, 202}, RefusedAtSea{true, 256, 272}),
                         testing::PrintToStringParamName());

// Random play at 1024x768 ended twice in a harbour under an overlay that lifted nothing the player could tap.
class FirstStepsIn1024x768Journey : public FirstStepsJourney {
protected:
    FirstStepsIn1024x768Journey() : FirstStepsJourney(drive::DriverOptions{.width = 1024, .height = 768}) {}
};

// The reward's reply comes while a box covers the list, and the player leaves the list as soon as the box is
// answered: the list's exit, sliding away with it, is not lifted into an overlay that would stay above the
// harbour.
TEST_F(FirstStepsIn1024x768Journey, AListLeftBeforeItsExitIsPointedAtLeavesNoOverlayBehind) {
    arrive(As::Veteran);
    thePlayer().m_isNewbie = true;
    tutorial::setStep(391);
    tamper({.command = "completeTask",
            .delay = 1,
            .reply = server::parseJsonText(R"({"taskID": "quest_zx_23"})", "the reward")});
    tap(picture("main_renwu.png"));
    expect(textKey("newbie2").within(ofClass<NewbieForm>()));
    tap(picture("quest_lingjiang.png"));
    press(engine::Key::Back);
    expect(text("Leave the game?"));
    wait(2);
    ASSERT_FALSE(sees(ofClass<NewbieForm>()));
    tap(picture("all_quxiao.png"));
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TaskListForm>());
    wait(1);
    EXPECT_FALSE(sees(ofClass<NewbieForm>())) << dump();
    tap(picture("main_renwu.png"));
    form<TaskListForm>();
}

// The reward's reply reaches a list that lies on the harbour under another screen before it has slid in. When
// that screen goes, the list slides in, and only then does its bubble lift the exit: the button stands in the
// window, where the player can tap it.
TEST_F(FirstStepsJourney, AListUncoveredAfterItsRewardPointsOnceItHasSlidIn) {
    // With no story task to claim, the bubble goes on the list's exit.
    editRole(As::Veteran, [](server::Command& command) { command.state()["tasks"]["quest_zx_23"] = 0; });
    arrive(As::Veteran);
    thePlayer().m_isNewbie = true;
    tutorial::setStep(167);
    gui::Root* harbour = gui::Desktop::currentRoot();
    desktop().pushRoot(engine::create<ShipyardScene>());
    step();
    harbour->addForm(gui::createInst<TaskListForm>(harbour));
    step();
    GBEvent::instance()->fire(GBE_TASK_REWARD_RECEIVED);
    wait(1);
    // Whenever the overlay is up, what it lifts stands in the window.
    const engine::Rect window{{}, engine::winSize()};
    std::string outside;
    watchFrames([&] {
        for (NewbieForm* overlay : all<NewbieForm>()) {
            for (const auto& child : overlay->getChildren()) {
                const auto* button = dynamic_cast<const gui::Button*>(child.get());
                const engine::Rect box = button ? button->boundingBoxToScene() : engine::Rect{};
                if (button && !(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()})))
                    outside = dump();
            }
        }
    });
    desktop().popRoot();
    expect(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    wait(1);
    watchFrames({});
    EXPECT_EQ(outside, "");
    EXPECT_EQ(all<TaskListForm>().size(), 1u);
}

// A cutlass bought at the shop before the bag's lesson is given back to the bag when the lesson's cutlass is
// put on: the lesson goes on to the exit instead of pointing at that cell again and again.
TEST_F(FirstStepsIn1024x768Journey, TheBagsLessonEndsWhenAPiecePutOnGivesBackTheOneWornThere) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_04"}}, [](server::Command& command) {
        server::Teammate captain = server::Crew(command).all().front();
        captain.wear(server::Item::create(command, "jswq_01"));
    });
    followToStep(104);
    expect(textKey("newbie1").within(ofClass<NewbieForm>()));
    shot("104-bag-exit-after-a-swap");
    followToStep(105);
}

// Tips raised while a hand that bounces says what to do next, in a window of one of kFirstStepsWindows.
template <typename Case>
class TipsBesideAHandJourney : public FirstStepsJourney,
                               public testing::WithParamInterface<std::tuple<Case, engine::Size>> {
protected:
    TipsBesideAHandJourney() : FirstStepsJourney(inWindow(std::get<1>(this->GetParam()))) {}

    /// What the tips that show lie on of `kept` over a whole bounce of the hand, there and back.
    std::set<std::string> tipsOnAlongABounce(const drive::Target& kept, const std::string& what) {
        constexpr int kBounceFrames = 60;
        std::set<std::string> faults;
        for (int frame = 0; frame < kBounceFrames; ++frame) {
            step();
            for (const notices::Shown& tip : notices::shownTips()) {
                if (notices::overlap(tip.box, expect(kept).box)) faults.insert(tip.what + " lies on " + what);
            }
        }
        return faults;
    }

    void shotIn(const std::string& name) {
        shot(name + "-" + std::to_string(static_cast<int>(std::get<1>(this->GetParam()).width)));
    }

public:
    static std::string nameOf(const testing::TestParamInfo<std::tuple<Case, engine::Size>>& info) {
        const auto& [each, window] = info.param;
        return each.name + "_" + windowSizeName(testing::TestParamInfo<engine::Size>(window, 0));
    }
};

// The hand that the harbour shows by itself, at the gate on the way inland or at the formation's button, says
// what to do next as a lesson's hand does: the news that comes meanwhile keeps clear of it all along its
// bounce, in every window, where the harbour and its hand are drawn larger or smaller.
struct LoneHand {
    std::string name;
    server::StoryPoint point;
    const char* target;
    friend void PrintTo(const LoneHand& hand, std::ostream* out) { *out << hand.name; }
};

const LoneHand kLoneHands[] = {
    {"step_273", {.savedStep = 273, .held = {"quest_yd_13"}}, "main_guanqia.png"},
    {"step_397", {.savedStep = 397, .held = {"quest_lv_04"}}, "main_zhenxing.png"},
};

using LoneHandTipsJourney = TipsBesideAHandJourney<LoneHand>;

TEST_P(LoneHandTipsJourney, TheNewsKeepsClearOfTheHarboursOwnHand) {
    const LoneHand& hand = std::get<0>(GetParam());
    takeUpAt(hand.point);
    wait(1);
    expectLoneHandOn(picture(hand.target));
    TipManager::destroyInstance();  // with whatever the login brought
    gui::showNews("Task complete: Fit for Battle");
    gui::showNews("New task: A Full Crew");
    wait(1.5);
    ASSERT_EQ(notices::shownTips().size(), 2u);
    EXPECT_THAT(tipsOnAlongABounce(picture("quest_hand.png"), "the hand"), testing::IsEmpty());
    EXPECT_THAT(notices::faults(), testing::IsEmpty());
    shotIn(std::to_string(hand.point.savedStep) + "-tips-beside-the-hand");
}

INSTANTIATE_TEST_SUITE_P(, LoneHandTipsJourney,
                         testing::Combine(testing::ValuesIn(kLoneHands),
                                          testing::ValuesIn(kFirstStepsWindows)),
                         LoneHandTipsJourney::nameOf);

// A building that a lesson lifts above its dimming takes its name plate along, which names what the lesson's
// hand points at. An answer to what the player has just done, as the merchant's "It is in your ship's hold."
// when the cannon's lesson goes on to the shipyard, shows at once, where news would wait for a clear line: it
// keeps clear of that name all along the hand's bounce, in every window, as of the names of the buildings
// left in the harbour. In the largest window the shipyard's name stands just above where the tip is wanted.
struct LiftedPlate {
    std::string name;
    server::StoryPoint point;
    const char* building;  ///< as its plate names it
    friend void PrintTo(const LiftedPlate& lifted, std::ostream* out) { *out << lifted.name; }
};

const LiftedPlate kLiftedPlates[] = {
    {"shipyard_at_the_start", {.savedStep = 0, .held = {"quest_yd_01"}}, "Shipyard"},
    {"shipyard_after_the_merchant", {.savedStep = 177, .held = {"quest_yd_10"}}, "Shipyard"},
};

using LiftedPlateTipsJourney = TipsBesideAHandJourney<LiftedPlate>;

TEST_P(LiftedPlateTipsJourney, AnAnswerKeepsClearOfTheNameOfWhatTheLessonLifts) {
    const LiftedPlate& lifted = std::get<0>(GetParam());
    takeUpAt(lifted.point);
    const drive::Target plate =
        picture(notices::kNamePlate).within(ofClass<NewbieForm>()).showing(text(lifted.building));
    const drive::Target hand = picture("quest_hand.png").within(ofClass<NewbieForm>());
    followUntil([&] { return sees(plate) && sees(hand); },
                std::string("the lesson's hand at the ") + lifted.building);
    TipManager::destroyInstance();  // with whatever came before
    gui::showTip("It is in your ship's hold.");
    wait(0.5);
    ASSERT_EQ(notices::shownTips().size(), 1u);
    EXPECT_THAT(tipsOnAlongABounce(plate, std::string("the name plate \"") + lifted.building + "\""),
                testing::IsEmpty());
    EXPECT_THAT(notices::faults(), testing::IsEmpty());
    shotIn(lifted.name + "-tip-beside-the-lifted-name");
}

INSTANTIATE_TEST_SUITE_P(, LiftedPlateTipsJourney,
                         testing::Combine(testing::ValuesIn(kLiftedPlates),
                                          testing::ValuesIn(kFirstStepsWindows)),
                         LiftedPlateTipsJourney::nameOf);

}  // namespace
