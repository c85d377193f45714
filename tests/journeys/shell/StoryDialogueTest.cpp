/*
 * Plays a small scripted dialogue through DialogForm and follows it line by line to its end event.
 * The fixture adds the script to the game's dialogue table under "tour", and the tests then open
 * it by that id, either with play, which counts endings, or with openShortSection, which leaves
 * the end event to the test. DialogLine, which turns markers into coloured runs, is tested by
 * itself without a screen.
 */
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/DialogLine.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

// Each inner array is a section, and resId picks the kind of line: a picture for a named speaker,
// "0" for the player, "f" for a tip, "q" for a message box and "x" for a feature's announcement.
// *0* stands for the player's name. In the raw string \n stays two characters, which the JSON
// parser turns into a line break.
constexpr char kDialogue[] = R"({"content": [
  [{"resId": "npch_gun_2.png", "name": "Mira",
    "dialogue": "Ahoy, *0*! The <c><green_1>shop</> is open at last.\nThey sell powder, rope and rum, and we are short\nof all three."},
   {"resId": "0", "dialogue": "Lead the way."},
   {"resId": "f", "dialogue": "A tip"},
   {"resId": "q", "dialogue": "A box"},
   {"resId": "x", "dialogue": "7"},
   {"resId": "x", "dialogue": "No such feature"},
   {"resId": "0", "dialogue": "Farewell."}],
  [{"resId": "0", "dialogue": "One"}, {"resId": "0", "dialogue": "Two"}]
]})";

constexpr Vec2 kAnywhere{480, 560};

class StoryJourney : public BlankScreenJourney {
protected:
    void SetUp() override {
        BlankScreenJourney::SetUp();
        // The table is handed out as const, hence the cast to add an entry. If the script does not
        // parse, the fatal assertion keeps the test body from running.
        ASSERT_TRUE(json::parse(kDialogue, const_cast<Json::Value&>(tables().dialog())["tour"]));
    }

    void play(const std::string& id, int section) {
        DialogForm::play(m_ground->getRoot(), id, section, [this] { ++m_endings; });
    }
    // Opens the form on the section of two lines, "One" and "Two". No end callback is bound, so
    // m_endings stays at 0 unless the test binds one.
    static DialogForm* openShortSection() {
        auto* form = openForm<DialogForm>("tour");
        form->m_contentIndex = 1;
        return form;
    }

    int m_endings = 0;
};

TEST(DialogLineTest, MarkersBecomeRuns) {
    struct Case {
        const char* raw;
        const char* shown;
        std::vector<DialogLine::TextFormat> runs;
    };
    // A marker needs both its opening and its colour to count: a lone </> or <c> stays as text,
    // while a run never closed reaches to the end of the line. The name makes one red_1 run
    // however often it occurs, and that run comes first, even where "Hi" stands before it in the
    // text.
    const Case kCases[] = {
        {"1 < 2 </>", "1 < 2 </>", {}},
        {"A<c><red_1>B</>C<c><green_1>D</>", "ABCD", {{"red_1", "B"}, {"green_1", "D"}}},
        {"<c><blue_1>Hi</> *0*, *0*", "Hi Ann, Ann", {{"red_1", "Ann"}, {"blue_1", "Hi"}}},
        {"A<c><red_1>never closed", "Anever closed", {{"red_1", "never closed"}}},
        {"no key <c>", "no key <c>", {}},
    };
    for (const auto& [raw, shown, runs] : kCases) {
        Json::Value record;
        record["dialogue"] = raw;
        const DialogLine line(record, "Ann");
        EXPECT_EQ(line.text, shown);
        EXPECT_EQ(line.runs, runs) << raw;
    }
}

TEST_F(StoryJourney, EveryKindOfLinePlaysInTurnUpToTheEndEvent) {
    const std::string name = thePlayer().queryStr("rName");
    play("tour", 0);
    auto& line = dynamic_cast<FontText&>(*expect(text("Ahoy, " + name + "! The shop is")).node);
    EXPECT_TRUE(line.isTagExist(name) && line.isTagExist("shop"));
    expect(text("Mira"));
    shot("speech");

    tap(kAnywhere);
    expect(picture(DialogForm::getDialogPlayer(thePlayer().queryInt("imgID"))));
    expect(text(name));
    shot("player-speech");

    // One tap brings both messages: the tip does not hold the dialogue up, whereas the box does
    // until it is confirmed.
    tap(kAnywhere);
    expectMessageText("A tip");
    expectMessageText("A box");
    EXPECT_FALSE(sees(picture("quest_duikuangkuang.png")));
    confirm();

    expect(textKey("item372").within(ofClass<NewFunctionForm>()));
    wait(4);
    shot("feature");
    confirm();
    // "7" opened a feature's form, but these words match no feature and are shown as they are.
    // They too must be confirmed before the next line.
    expect(text("No such feature"));
    EXPECT_FALSE(sees(text("Farewell.")));
    confirm();

    expect(text("Farewell."));
    EXPECT_EQ(m_endings, 0);
    tap(kAnywhere);
    EXPECT_EQ(m_endings, 1);
    EXPECT_FALSE(sees(ofClass<DialogForm>()));
}

// A box that comes up over a line, such as a failed request's, has the touches: the line's arrow, which asks
// for a tap on the line, waits under it and comes back once the box has gone. A level's news waits for the
// line instead, and comes once the dialogue has spoken.
TEST_F(StoryJourney, ALinesArrowWaitsWhileABoxOverItHasTheTouches) {
    const drive::Target arrow = picture("quest_dianji.png").within(ofClass<DialogForm>());
    play("tour", 0);
    expect(arrow);
    gui::showMessageBox("The reply was lost.");
    wait(0.5);
    shot("box-over-a-line");
    EXPECT_FALSE(sees(arrow));
    confirm();
    expect(arrow);

    // The form is handed back at once, though it still waits its turn, so it can be filled before
    // it shows.
    ui().showNewFunctionForm("")->describe(json::at(tables().newFuncMess(), "6"));
    wait(0.5);
    EXPECT_FALSE(sees(ofClass<NewFunctionForm>()));
    expect(arrow);
}

TEST_F(StoryJourney, AMissingDialogueOrSectionEndsAtOnce) {
    play("no such dialogue", 0);
    // The sections are 0 and 1, so 2 is just past the end. The callback still runs, and whoever
    // waits for the ending is not left hanging.
    play("tour", 2);
    EXPECT_EQ(m_endings, 2);
    EXPECT_FALSE(sees(ofClass<DialogForm>()));
}

TEST_F(StoryJourney, APauseTakesNoTapsAndAHandledEndKeepsTheForm) {
    DialogForm* form = openShortSection();
    form->bindEvtDialogEnd(m_ground,
                           [this](BaseObject*, const vek::EventArg& arg) { arg.handled = ++m_endings == 1; });
    form->setPauseNum(1, false);
    form->update(DialogForm::kCurrentLine);
    tap(kAnywhere);
    tap(kAnywhere);
    EXPECT_FALSE(sees(picture("quest_duikuangkuang.png")));

    // The pause after "One" swallowed the second tap, so "Two" comes only now. The next tap makes
    // m_endings 1, which is handled and keeps "Two" up; the one after makes it 2, unhandled, and
    // the form closes.
    form->resumeDialog();
    tap(kAnywhere);
    EXPECT_TRUE(sees(text("Two")));
    tap(kAnywhere);
    EXPECT_EQ(m_endings, 2);
    EXPECT_FALSE(sees(ofClass<DialogForm>()));
}

TEST_F(StoryJourney, ASecondBackgroundReplacesTheFirst) {
    DialogForm* form = openShortSection();
    form->setBackGround("all_logo.png");
    form->setBackGround("quest_fukuang.png");
    EXPECT_FALSE(sees(picture("all_logo.png").within(ofClass<DialogForm>())));
    EXPECT_EQ(expect(picture("quest_fukuang.png")).node->worldBox().centre(), winSize().centre());
}

TEST_F(StoryJourney, APauseCanEndTheDialogue) {
    DialogForm* form = openShortSection();
    // With true, the dialogue ends at the pause after one line instead of waiting for
    // resumeDialog, so "Two" is never reached.
    form->setPauseNum(1, true);
    form->update(DialogForm::kCurrentLine);
    tap(kAnywhere);
    EXPECT_FALSE(sees(ofClass<DialogForm>()));
}

}  // namespace
