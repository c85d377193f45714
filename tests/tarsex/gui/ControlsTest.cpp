/*
 * Drives single controls through touches, typed text and passing time, and checks what they show
 * and report. The controls hang in the form of the GuiTest fixture, clicks are noted through
 * record, and takeEvents hands the notes over and empties them, so each check sees what happened
 * since the last one.
 */
#include "tarsex/tarsex_gui/controls/CheckBox.h"
#include "tarsex/tarsex_gui/controls/CursorTextField.h"
#include "tarsex/tarsex_gui/controls/MoveButton.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/RadioButton.h"
#include "tarsex/tarsex_gui/controls/StateButton.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"
#include "tarsex/tarsex_gui/controls/TextInput.h"
#include "tests/tarsex/gui/GuiTest.h"

namespace gui {
namespace {

using Controls = GuiTest;
using testing::ElementsAre;

TEST_F(Controls, ABarIsCutToItsValueAndFillsUpOverTime) {
    addPieces({{"fill.png", engine::Bitmap(4, 16, {0, 255, 0, 255})}});
    auto* bar = add<ProgressBar>(m_form, at(200, 200), addFrame("trough.png", 200, 20), "fill.png");
    const auto shown = [&] {
        return std::pair<int, std::string>(bar->getBar()->getWidth(), bar->m_pText->shownText());
    };
    // The maximum comes first because the value is measured against it. The trough is 200 wide and
    // a full bar would be 196, but the share stops at 99%: 196 * 0.99 gives 194.
    bar->setMaxValue(100);
    bar->setValue(150);
    EXPECT_THAT(shown(), testing::Pair(194, "99%"));
    // A falling value shows at once in spite of the two seconds: 196 * 0.25 is 49.
    bar->setValue(25, 2);
    EXPECT_THAT(shown(), testing::Pair(49, "25%"));

    // A rising value takes its time. After one of two seconds the bar is halfway between 49 and
    // 147, at 98.
    bar->setValue(75, 2);
    step(1);
    EXPECT_NEAR(shown().first, 98, 1);
    step(1.5f);
    EXPECT_THAT(shown(), testing::Pair(147, "75%"));

    bar->m_bShowPercent = false;
    // A maximum below zero still gives the longest bar, and without the percent sign the text is
    // the plain value.
    bar->setMaxValue(-5);
    bar->setValue(7);
    EXPECT_THAT(shown(), testing::Pair(194, "7"));
}

TEST_F(Controls, EachKindOfButtonHasItsOwnClickRule) {
    addFrame("off.png", 40, 40);
    addFrame("on.png", 40, 40);
    auto* box = add<CheckBox>(m_form, at(100, 100), "off.png", "on.png");
    auto* state = add<StateButton>(m_form, at(200, 100), "off.png");
    auto* mover = add<MoveButton>(m_form, at(300, 100), "off.png");
    auto* radio = add<RadioButton>(m_form, at(400, 0).anchor(kBottomLeft), "off.png", "on.png", 3, 10);
    box->bindEvtClick(this, record("box"));
    state->bindEvtClick(this, record("state"));
    state->setSelectedImage("on.png");
    mover->bindEvtClick(this, record("mover"));

    // The first two answer also when the finger slides away; the third only after a move.
    drag({100, 100}, {100, 300});
    drag({200, 100}, {200, 300});
    // A tap without movement gives the mover no event, so its name is missing from the list below.
    tap({300, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("box", "state"));
    EXPECT_EQ(box->pictureName(), "on.png");
    EXPECT_EQ(state->pictureName(), "on.png");
    drag({300, 100}, {310, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("mover"));

    // Three pictures of 40 with two gaps of 10 make 140.
    EXPECT_EQ(radio->getHeight(), 140);
    // The choices count from 0 at the top, so a touch in the lowest 40 pixels selects number 2.
    tap({420, 20});
    EXPECT_EQ(radio->getSelected(), 2);
}

TEST_F(Controls, ATextInputTakesWhatItsModeAndLimitAllow) {
    auto* entry =
        add<TextInput>(m_form, at(100, 100).anchor(kBottomLeft), addFrame("box.png", 200, 50), "Name");
    const struct {
        bool password;
        Strings typed;
        const char* text;
        bool keyboardStays;
    } cases[] = {
        {false, {"a", " ", "bcd", "e"}, "abcd", true},
        {false, {"海", "盗", "船"}, "海盗", false},
        {false, {"a", "\n", "b"}, "a", false},
        {true, {"ab", "海"}, "ab", false},
    };
    // An ASCII character takes one of the four places and a Chinese one takes two. "abcd" and "海盗"
    // therefore both fill the field. The space is dropped, and the line break ends the input.
    entry->getField()->m_charLimit = 4;
    for (const auto& expected : cases) {
        entry->setString("");
        entry->setPassword(expected.password);
        tap({150, 120});
        for (const std::string& text : expected.typed) input().typeText(text);
        EXPECT_EQ(entry->getString(), expected.text);
        EXPECT_EQ(entry->getField()->hasKeyboard(), expected.keyboardStays) << expected.text;
    }
    // Relies on the last case, which left "ab" in password mode.
    EXPECT_EQ(entry->getField()->getLabelText(), "**");

    entry->setString("a海");
    tap({150, 120});
    // One press removes the whole character, not just the last of its three bytes.
    input().pressBackspace();
    EXPECT_EQ(entry->getString(), "a");
    // A slide outside the field keeps the keyboard, while a tap there closes it.
    drag({500, 500}, {500, 520});
    EXPECT_TRUE(entry->getField()->hasKeyboard());
    tap({500, 500});
    EXPECT_FALSE(entry->getField()->hasKeyboard());
}

}  // namespace
}  // namespace gui
