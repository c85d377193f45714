/*
 * Takes the tutorial up at a saved step and follows it through a recruit and a finished task,
 * checking at the stops what was sent and what the server then holds.
 */
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "tests/journeys/story/StoryJourney.h"

namespace {

TEST_F(StoryJourney, TheFirstRecruitLeadsThroughThePubAndTheTaskListToTheWorldMap) {
    takeUpAt({.savedStep = 0, .held = {"quest_yd_02"}, .level = 2});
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
    // The saved step trails the one on show: 50 is stored while 51 is up.
    EXPECT_EQ(roleState()["clientSet"]["newbieStep"], "50");
    shot("51-explore");
}

}  // namespace
