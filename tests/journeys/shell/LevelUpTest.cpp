/*
 * Plays the pop-ups that follow a new level, newly opened waters or a new VIP level, on a blank
 * screen. The tests set the player's level, fire an event or call ui() directly, then look for the
 * form that answers. Level-up animations and announcements take turns through AlertDialogManager,
 * so several tests check what waits, on which screen it comes up, and that the queue ends empty.
 */
#include <string>
#include <utility>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Ship.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/form/UpLevelForm.h"
#include "Classes/gui/form/UpVIPForm.h"
#include "Classes/gui/form/UpVIPItem.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class LevelUpJourney : public BlankScreenJourney {
protected:
    static void reachLevel(int level) { thePlayer().setLevelNum(level, 0, 100); }
};

TEST_F(LevelUpJourney, ALevelThatOpensACabinAnnouncesItAfterTheAnimation) {
    reachLevel(8);
    // Touches stay off from the moment the level is set and come back once the announcement's OK
    // is tapped.
    EXPECT_FALSE(takesTouches());
    wait(0.6);
    shot("level-up");

    expect(text("Workshop unlocked!").within(ofClass<NewFunctionForm>()));
    EXPECT_FALSE(sees(textKey("item384")));
    EXPECT_FALSE(sees(ofClass<UpLevelForm>()));
    shot("new-cabin");
    tap(picture("all_queding.png").within(ofClass<NewFunctionForm>()));
    EXPECT_TRUE(takesTouches());
}

TEST_F(LevelUpJourney, ANewFunctionIsLeftForTheHomeScreenExceptAtLevelTen) {
    // Both rounds run on one player, so whatever level 10 leaves in m_newFuncLevel is still there
    // when level 15 begins.
    for (const auto& [level, pending] : {std::pair{10, ""}, std::pair{15, "15"}}) {
        reachLevel(level);
        expect<UpLevelForm>();
        expectGone(ofClass<UpLevelForm>());
        EXPECT_EQ(thePlayer().m_newFuncLevel, pending);
        EXPECT_FALSE(sees(ofClass<NewFunctionForm>()));
    }
    EXPECT_EQ(thePlayer().getClientSet("level_15"), "1");
}

TEST_F(LevelUpJourney, TwoQueuedLevelUpsEachPlayTheirAnimation) {
    reachLevel(2);
    reachLevel(3);
    // Pinned to this one form's address: ofClass<UpLevelForm>() would also match the second
    // animation, and the wait for the first to go could not tell them apart.
    const drive::Target first(&expect<UpLevelForm>());
    expectGone(first);
    expect(picture("level1_f5.png"));
    expectGone(ofClass<UpLevelForm>());
    EXPECT_EQ(AlertDialogManager::instance()->size(), 0u);
}

TEST_F(LevelUpJourney, AWaitingAnnouncementComesUpOnTheScreenThatIsCurrentThen) {
    pushScreen();
    reachLevel(2);
    ui().showNewOceanForm("The Coral Sea");
    // The screen on which both were asked for goes before the announcement's turn, so it has to
    // open on the root below.
    desktop().popRoot();

    expect(textKey("battle11").within(ofClass<NewFunctionForm>()));
    shot("new-ocean");
    confirm();
    EXPECT_EQ(AlertDialogManager::instance()->size(), 0u);
}

// The news of new waters shows the opened chart, which is no one ship's: the same whichever of the veteran's
// ships she sails.
TEST_F(LevelUpJourney, NewWatersShowTheChartWhateverShipThePlayerSails) {
    Dock& dock = thePlayer().currentDock();
    Ship* const sailing = dock.m_usingShip;
    // With a single ship the loop would compare nothing.
    ASSERT_GE(dock.m_ships.size(), 2u);
    for (const auto& ship : dock.m_ships) {
        dock.m_usingShip = ship.get();
        ui().showNewOceanForm("The Coral Sea");
        expect(picture("quest_kaiqi.png").within(ofClass<NewFunctionForm>()));
        shot("new-ocean-" + json::asString(ship->m_shipType, "name"));
        confirm();
        // The old form must be gone before the next round, or its picture would pass for the next
        // ship's.
        expectGone(ofClass<NewFunctionForm>());
    }
    dock.m_usingShip = sailing;
}

// Every announcement of what a level opens, a feature or a ship's cabin, writes its words between its title
// and its OK, clear of both.
TEST_F(LevelUpJourney, AnAnnouncementsWordsStandBetweenItsTitleAndItsButton) {
    for (const Json::Value* table : {&tables().newFuncMess(), &tables().newShipMess()}) {
        for (const std::string& level : table->getMemberNames()) {
            auto* popUp = ui().showNewFunctionForm("");
            // Filling the form from the table's row tries every level's words without the player
            // reaching that level.
            popUp->describe((*table)[level]);
            const engine::Rect words = expect(popUp->infoText()).box;
            const engine::Rect title = expect(text(json::asString(*table, level, "title"))).box;
            const engine::Rect button = expect(picture("all_queding.png").within(popUp)).box;
            // y grows upwards: the words' lower edge lies above the button's top, and their upper
            // edge below the title's foot.
            EXPECT_GT(words.minY(), button.maxY()) << (*table)[level]["info"];
            EXPECT_LT(words.maxY(), title.minY()) << (*table)[level]["info"];
            confirm();
            expectGone(ofClass<NewFunctionForm>());
        }
    }
}

TEST_F(LevelUpJourney, ANewVipLevelListsItsOffersUntilTheNextTap) {
    thePlayer().m_vipInfo->setLevel(3);
    fireEvent(GBE_VIP_LEVEL_UP);
    expect(text(tr("vip17") + "3"));
    expect(ofClass<UpVIPItem>().nth(0).showing(text(json::asString(tables().vipMess(), 3, "func", 0))));
    wait(0.5);
    shot("vip");

    // Offers count from 0, so this drags the fourth to bring the seventh, func 6, into sight.
    // Finding it also shows that a drag, unlike the tap below, leaves the form open.
    dragBy(ofClass<UpVIPItem>().nth(3), {0, 120});
    expect(text(json::asString(tables().vipMess(), 3, "func", 6)));
    tap(Vec2{80, 80});
    expectGone(ofClass<UpVIPForm>());
}

}  // namespace
