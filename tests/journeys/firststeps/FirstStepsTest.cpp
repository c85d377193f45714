#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/scene/task/TaskListForm.h"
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

TEST_F(FirstStepsJourney, ALostMissionBringsStrengtheningAndTheRematchIsWon) {
    takeUpAt({.savedStep = 105, .held = {"quest_yd_04"}});
    followUntil([this] { return holds("quest_yd_05"); }, "the planned defeat");
    EXPECT_EQ(lastRequest("doMission").params.at("mID"), "stage01_2");
    followToStep(78);
    shot("78-strengthen");
    followToStep(93);
    EXPECT_EQ(lastRequest("upEquip").params.size(), 2u);
    followToStep(107);
    EXPECT_TRUE(isFinishedOnServer("quest_yd_05"));
    EXPECT_EQ(storedSetting("guidTask5"), "1");
    followUntil([this] { return tasks().getIsTaskCompelte("quest_yd_04"); }, "the rematch");
    shot("110-rematch-won");
    EXPECT_EQ(storedTask("quest_yd_04"), 1);
}

TEST_F(FirstStepsJourney, TheSkillLessonEndsAtTheSkillButtonAndItsRewardLeadsToTheFormation) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}});
    followToStep(374);
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
    shot("374-skill-button");
    tap(picture("main_jineng.png"));
    expect(ofClass("AdvancedSkillsForm"));
    shot("374-skills");
}

TEST_F(FirstStepsJourney, TheFriendsLessonEndsAtTheFriendNews) {
    takeUpAt({.savedStep = 0, .held = {"quest_lv_16"}});
    followToStep(426);
    EXPECT_EQ(storedSetting("newbieStep"), "426");
    shot("426-friend-news");
}

}  // namespace

namespace {

/// A player who quits inside a lesson, where the step is a saved one or lies beyond it.
struct Quitting {
    server::StoryPoint from;
    int quitAt;      ///< the step reached when the game is left
    int resumedAt;   ///< the saved step that the next login goes on from
    int finishesAt;  ///< a later step of the same segment that the player still reaches
};

void PrintTo(const Quitting& quitting, std::ostream* out) {
    *out << "quit_at_" << quitting.quitAt;
}

class FirstStepsResumeJourney : public FirstStepsJourney, public testing::WithParamInterface<Quitting> {};

TEST_P(FirstStepsResumeJourney, ALoginGoesOnFromTheLastSavedStepAndTheLessonCanStillBeFinished) {
    const Quitting& quitting = GetParam();
    takeUpAt(quitting.from);
    followToStep(quitting.quitAt);
    settle();
    EXPECT_EQ(storedSetting("newbieStep"), std::to_string(quitting.resumedAt));
    quit();

    login(As::Beginner);
    form<HomeForm>();
    EXPECT_EQ(thePlayer().m_taskList->getClientSetNewbieStep(), quitting.resumedAt);
    followToStep(quitting.finishesAt);
    shot("resumed-" + std::to_string(quitting.quitAt));
}

const Quitting kQuittings[] = {
    {{.savedStep = 0, .held = {"quest_yd_02"}}, 27, 26, 44},     // at the pub's door
    {{.savedStep = 0, .held = {"quest_yd_02"}}, 30, 26, 51},     // inside the pub, after recruiting
    {{.savedStep = 0, .held = {"quest_yd_03"}}, 53, 50, 69},     // on the mission list
    {{.savedStep = 105, .held = {"quest_yd_04"}}, 77, 77, 93},   // strengthening pointed at
    {{.savedStep = 0, .held = {"quest_lv_16"}}, 422, 421, 426},  // on the way to the friends
};

INSTANTIATE_TEST_SUITE_P(, FirstStepsResumeJourney, testing::ValuesIn(kQuittings),
                         testing::PrintToStringParamName());

}  // namespace
