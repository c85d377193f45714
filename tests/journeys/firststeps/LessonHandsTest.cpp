// Where the lessons' hands stand against what they point at, and what the lines beside them ask for.
#include <cctype>

#include "tests/journeys/firststeps/FirstStepsJourney.h"

namespace {

// The harbour's own hand stays with its button: it goes when the bar gives way to the friend bar and comes
// back with it, and it follows the button along the bar.
TEST_F(FirstStepsJourney, TheSkillHandGoesWithTheBarThatFriendsFoldsAndComesBackWithIt) {
    constexpr int kFriendsLevel = 14;
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}, .level = kFriendsLevel});
    followToStep(374);
    settle();
    expectLoneHandOn(picture("main_jineng.png"));

    tap(picture("main_hudong.png"));
    expect(picture("main_maoxian.png"));
    wait(1);
    shot("374-friend-bar");
    EXPECT_FALSE(sees(picture("quest_hand.png"))) << "the hand stays where the skill button was";

    tap(picture("main_maoxian.png"));
    expect(picture("main_jineng.png"));
    wait(1);
    expectLoneHandOn(picture("main_jineng.png"));

    // Scrolled away by the player, the button takes the hand along; scrolled back, it brings it back.
    const engine::Rect bar = expect(picture("main_maoxiandilan.png")).box;
    drag({bar.centre(), bar.centre() + engine::Vec2{-200, 0}});
    wait(1);
    shot("374-bar-scrolled");
    EXPECT_FALSE(sees(picture("quest_hand.png")))
        << "the hand stays where the bar has scrolled its button away";
    drag({bar.centre(), bar.centre() + engine::Vec2{200, 0}});
    wait(1);
    expectLoneHandOn(picture("main_jineng.png"));
}

// What the dialogue shows, its words run together in small letters, so that a phrase is found across the
// pieces of a line and its highlights.
std::string shownLine() {
    std::string line;
    for (const drive::Sight& sight :
         drive::where("a text", [](const drive::Sight& each) { return !each.text.empty(); })
             .within(drive::ofClass<DialogForm>())
             .find()) {
        for (const char letter : sight.text) {
            if (std::isalpha(static_cast<unsigned char>(letter)))
                line += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
    }
    return line;
}

// The last line before a hand names what the hand is on: here the Set sail button, at the first ship and at
// the second sea.
TEST_F(FirstStepsJourney, TheLineBeforeTheSailHandNamesSetSail) {
    struct Lesson {
        server::StoryPoint point;
        int handStep;
        const char* button;
    };
    const Lesson lessons[] = {
        {{.savedStep = 0, .held = {"quest_yd_01"}}, 7, "all_chuhai.png"},
        {{.savedStep = 0, .held = {server::kSecondSeaLesson}}, 324, "all_chuhai.png"},
    };
    for (const Lesson& lesson : lessons) {
        takeUpAt(lesson.point);
        std::string lastLine;
        followUntil(
            [&lastLine, &lesson] {
                if (const std::string line = shownLine(); !line.empty()) lastLine = line;
                return tutorial::step() == lesson.handStep && sees(ofClass<NewbieForm>());
            },
            "the hand on Set sail");
        ASSERT_NE(lifted(), nullptr);
        EXPECT_EQ(lifted()->pictureName(), lesson.button);
        EXPECT_NE(lastLine.find("setsail"), std::string::npos)
            << "the hand is on Set sail after the line \"" << lastLine << "\"";
        shot("sail-hand-at-" + std::to_string(lesson.handStep));
        quit();
    }
}

}  // namespace
