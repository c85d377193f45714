// Past the lessons, to the first mission of the second area: the task list's Go, the mission list's bubble,
// the world map's red arrow. Every pointer on the way rests on what can be done now, and one shows at a time.
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/MissionItem.h"
#include "Classes/gui/scene/MissionZone/WorldForm.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "tests/journeys/firststeps/FirstStepsJourney.h"

namespace {

constexpr char kBarnacle[] = "stage03_2";
constexpr char kGreenWater[] = "stage04_1";

class PointersJourney : public FirstStepsInWindowJourney {
protected:
    /// Looks at the screen as the first steps do: one pointer at most, on what can be done.
    void look(const std::string& name) {
        settle();
        expectOneHandAtMost();
        expectPointersOnWhatCanBeDone();
        expectArrowsOnTheirMarks();
        shot(name);
    }

    /// Reads what a reward brings up over the list, a level reached or a feature opened, and closes it.
    void closeThePopUps() {
        constexpr int kMostPopUps = 6;
        for (int closed = 0; closed < kMostPopUps; ++closed) {
            wait(1.5);
            if (sees(ofClass<NewFunctionForm>()) || sees(picture("all_queding.png"))) {
                confirm();
            } else if (sees(ofClass("UpLevelForm"))) {
                tap(engine::Vec2{480, 320});
            } else {
                return;
            }
        }
    }

    /// In the task list, takes the story's rewards as they are ready, until its task is the one of
    /// `mission`, which is still to be won.
    void collectTheStoryUpTo(const std::string& mission) {
        constexpr int kMostRewards = 10;
        form<TaskListForm>();
        for (int taken = 0; taken < kMostRewards && !sees(text(missionName(mission))); ++taken) {
            settle();
            tap(picture("quest_lingjiang.png"));
            closeThePopUps();
        }
        settle();
        expect(text(missionName(mission)));
    }

    static std::string missionName(const std::string& mission) {
        for (const Json::Value& stage : tables().mission()) {
            for (const Json::Value& entry : stage["missions"]) {
                if (entry["resID"].asString() == mission) return entry["name"].asString();
            }
        }
        return mission;
    }

    /// The card of the mission list that the bubble stands on, if any.
    const MissionItem* cardWithTheBubble() {
        for (const drive::Sight& sight : shownPointers()) {
            if (isMissionBubble(sight)) return cardOf(sight.node);
        }
        return nullptr;
    }

    /// Taps the world map's red arrow at its tip.
    void tapTheArrow() {
        const std::vector<drive::Sight> arrows =
            shown([](const drive::Sight& sight) { return sight.picture == "quest_zhizhen.png"; });
        ASSERT_EQ(arrows.size(), 1u);
        tap(aimOf(*arrows.front().node).tip);
    }

    /// Wins the mission of a card, through the battle and the news of what the win opened.
    void winTheMissionOf(const MissionItem& card) {
        const std::size_t fought = requests("doMission").size();
        tap(card.backBtn());
        followUntil(
            [this, fought] {
                return requests("doMission").size() > fought && !sees(ofClass("BattleForm")) &&
                       !sees(ofClass<NewFunctionForm>()) &&
                       (sees(ofClass<WorldForm>()) || sees(ofClass<MissionForm>()));
            },
            "the won mission");
    }
};

TEST_P(PointersJourney, TheWayLeadsOverCaptainBarnacleToTheFirstMissionOfMangroveMaze) {
    takeUpAfterTheLessons();
    look("harbour");

    // The story's rewards are ready, up to the boss of the first area, whose task says where to go.
    tap(picture("main_renwu.png"));
    collectTheStoryUpTo(kBarnacle);
    look("tasks-barnacle");
    tap(picture("quest_qianwang.png"));
    form<MissionForm>();
    look("barnacle-list");
    const MissionItem* boss = cardWithTheBubble();
    ASSERT_NE(boss, nullptr) << "nothing points at the boss whose task sent the player here";
    EXPECT_EQ(boss->missionID(), kBarnacle);
    winTheMissionOf(*boss);

    // Back on the world map, the red arrow points at the area that the win opened, and its list.
    form<WorldForm>();
    look("world-after-barnacle");
    tapTheArrow();
    form<MissionForm>();
    look("mangrove-list");
    if (const MissionItem* marked = cardWithTheBubble()) EXPECT_EQ(marked->missionID(), kGreenWater);

    // The task's Go leads to the first mission of the new area.
    tap(picture("all_guanbianniu.png"));
    tap(picture("main_renwu.png").within(ofClass<WorldForm>()));
    collectTheStoryUpTo(kGreenWater);
    tap(picture("quest_qianwang.png"));
    form<MissionForm>();
    look("green-water-list");
    const MissionItem* first = cardWithTheBubble();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->missionID(), kGreenWater);
    const std::size_t fought = requests("doMission").size();
    tap(first->backBtn());
    followUntil([this, fought] { return requests("doMission").size() > fought; }, "the first mission");
    EXPECT_EQ(lastRequest("doMission").params.at("mID"), kGreenWater);
}

// The friends' lesson lifts Find above the dimming and puts it back: the bar's buttons stand where they
// stood, and where they stand after the next login, so that a player never taps Remove for Find.
TEST_P(PointersJourney, TheFriendsBarKeepsItsOrderAfterTheLessonsHandOnFind) {
    constexpr int kStepLessonsOver = 433;
    takeUpAt({.savedStep = 0, .held = {"quest_lv_16"}});
    followUntil([] { return tutorial::step() == kStepLessonsOver && isHomeOnTop(); },
                "the end of the lessons");
    const auto order = [this] {
        if (!sees(picture("main_haoyoushenqing.png"))) tap(picture("main_hudong.png"));
        settle();
        std::vector<std::pair<float, std::string>> buttons;
        for (const char* name :
             {"main_haoyoushenqing.png", "main_haoyoudongtai.png", "main_haoyoutuijian.png"})
            buttons.emplace_back(-expect(picture(name)).box.centre().y, name);
        std::ranges::sort(buttons);
        std::vector<std::string> names;
        for (const auto& button : buttons) names.push_back(button.second);
        return names;
    };
    const std::vector<std::string> afterTheLesson = order();
    shot("friends-bar-after-the-lesson");
    quit();
    arrive(As::Beginner);
    EXPECT_EQ(order(), afterTheLesson);
    EXPECT_EQ(afterTheLesson, (std::vector<std::string>{"main_haoyoushenqing.png", "main_haoyoudongtai.png",
                                                        "main_haoyoutuijian.png"}));
}

// The hand that bounces by itself beside a button of the bar is as large as the overlay's hands, which take
// the scale of what they point at, also in a large window, which draws the bar larger: at Skills, as at the
// gate.
TEST_P(PointersJourney, AHandBesideABarButtonIsAsLargeAsTheButtonIsDrawn) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}});
    followToStep(374);
    settle();
    shot("374-skill-hand");
    const auto& hand = dynamic_cast<const gui::Widget&>(*expect(picture("quest_hand.png")).node);
    const auto& skills = dynamic_cast<const gui::Widget&>(*expect(picture("main_jineng.png")).node);
    EXPECT_NEAR(hand.scaleYToScene(), skills.scaleYToScene(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(, PointersJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

}  // namespace
