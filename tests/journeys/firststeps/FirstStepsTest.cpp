#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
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
    shot("110-rematch");
    EXPECT_EQ(storedTask("quest_yd_04"), 1);
    followUntil([] { return sees(text("So that is what a strengthened edge can do.")); },
                "the rematch's story");
    shot("110-rematch-won");
}

TEST_F(FirstStepsJourney, TheSkillLessonEndsAtTheSkillButtonAndItsRewardLeadsToTheFormation) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_08"}});
    followToStep(374);
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
    shot("374-skill-button");
    tap(picture("main_jineng.png"));
    expect(ofClass("AdvancedSkillsForm"));
    shot("374-skills");

    // Short of a scroll, the skill rises for a little gold.
    tap(picture("skill_jbjinjie.png"));
    settle();
    EXPECT_EQ(storedTask("quest_yd_08"), 1);
    tap(picture("all_guanbianniu.png"));
    followToStep(391);
    expect(ofClass<TaskListForm>());
    wait(2);
    shot("391-task-reward");
    // The reward's pointer stays until every finished story task is claimed, then moves to the exit.
    followToStep(397);
    EXPECT_TRUE(isFinishedOnServer("quest_yd_08"));
    EXPECT_TRUE(holds("quest_lv_04"));
    EXPECT_EQ(storedSetting("newbieStep"), "397");
}

TEST_F(FirstStepsJourney, TheFormationLessonSeatsTheThirdMateAndItsRewardLeadsToTheFriends) {
    takeUpAt({.savedStep = 397, .held = {"quest_lv_04"}});
    wait(1);
    expect(picture("main_tishi.png").within(picture("main_zhenxing.png")));
    shot("397-formation-mark");
    tap(picture("main_zhenxing.png"));
    FormationForm& formation = form<FormationForm>();
    EXPECT_EQ(tutorial::step(), 403);
    EXPECT_EQ(formation.getAdvCount(), 2);
    settle();
    shot("403-seat-a-mate");

    // The hand sweeps towards the deck; the first seat of the front column is free.
    const Vec2 card{127, 438};
    const Vec2 seat{819, 472};
    drag({card, seat});
    expect(ofClass<NewbieForm>());
    EXPECT_EQ(tutorial::step(), 404);
    shot("404-leave");
    followToStep(415);
    EXPECT_TRUE(isFinishedOnServer("quest_lv_04") || storedTask("quest_lv_04") == 1);
    expect(ofClass<TaskListForm>());
    followToStep(421);
    EXPECT_TRUE(holds("quest_lv_16"));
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
