// The back key (Escape on a desktop) on every screen of the game: the game's own screens ask whether to quit,
// a further press does nothing while the question is open, and no leaves the player where they were. The
// screens of the account forms take no keys.
#include "Classes/gui/KeypadRoot.h"
#include "Classes/gui/scene/Home/HomeForm.h"
#include "Classes/gui/scene/MissionZone/WorldForm.h"
#include "tarsex/tarsex_gui/forms/AlertDialog.h"
#include "tests/journeys/ScreenJourney.h"

namespace {

using BackKeyJourney = ScreenJourney;

TEST_P(BackKeyJourney, AsksWhetherToQuitAndNoKeepsTheScreen) {
    arrive(As::Veteran);
    openScreen();
    const gui::Root* screen = gui::Desktop::currentRoot();
    const std::size_t forms = screen->forms().size();
    const drive::Target question = ofClass<AlertDialog>().showing(textKey("item310"));

    press(engine::Key::Back);
    if (!dynamic_cast<const KeypadRoot*>(screen)) {
        EXPECT_FALSE(sees(question));
        return;
    }
    expect(question);
    press(engine::Key::Back);  // the box holds the key
    tap(picture("all_quxiao.png").within(question));
    expectGone(question);
    EXPECT_EQ(gui::Desktop::currentRoot(), screen);
    EXPECT_EQ(screen->forms().size(), forms);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(, BackKeyJourney, testing::ValuesIn(screenOpenings()), openingName);

}  // namespace

namespace {

using BackKeyWhileLeavingJourney = Journey;

// A screen that leaves by itself, as one that has played its end, takes the question that it asked with it;
// the question stands on the screen that follows, and is answered there.
TEST_F(BackKeyWhileLeavingJourney, TheQuestionToLeaveStandsOnTheScreenThatFollows) {
    login(As::Veteran);
    const drive::Target question = ofClass<AlertDialog>().showing(textKey("item310"));
    tap(picture("main_guanqia.png"));
    form<WorldForm>();
    settle();
    press(engine::Key::Back);
    expect(question);
    gui::Desktop::instance()->popRoot();
    wait(1);
    EXPECT_TRUE(dynamic_cast<HomeForm*>(drive::visibleForms().back())) << dump();
    ASSERT_TRUE(sees(question)) << "the question went with the world map\n" << dump();
    shot("question-on-the-harbour");
    tap(picture("all_quxiao.png").within(question));
    expectGone(question);
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    press(engine::Key::Back);
    expect(question);
}

}  // namespace
