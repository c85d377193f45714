// The back key (Escape on a desktop) on every screen of the game: the game's own screens ask whether to quit,
// a further press does nothing while the question is open, and no leaves the player where they were. The
// screens of the account forms take no keys.
#include "Classes/gui/KeypadRoot.h"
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
