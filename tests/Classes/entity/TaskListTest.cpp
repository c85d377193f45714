/*
 * Runs the player's task list through a login reply, pushed events and scripted requests, and
 * checks its order, its lookups and what it changes elsewhere. The login reply fills the tasks,
 * crew, ships and bag together, so the tests log in before they touch any of them. Requests are
 * mostly tested as rows given to play: an action, the request text it must send, the reply, the
 * events or tips that follow, and sometimes a closing check. The guide tasks are sent and answered
 * by hand instead, so that several completions build on one login.
 */
#include "Classes/entity/TaskList.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Team.h"
#include "tests/Classes/entity/EntityTest.h"
#include "tests/Classes/entity/RecordChecks.h"

namespace {

// The tasks come in neither table order nor the expected order, so a list that is left unsorted
// fails. The task 'unlisted' has no row in the task table, which separates what the list holds
// from what lookups know.
constexpr char kLogin[] = R"({
    'rtComplete': 5, 'bestOcean': ['haiyu01'],
    'taskList': [{'resID': 'late', 'state': 0, 'process': 2}, {'resID': 'bounty', 'state': 1, 'process': 3},
                 {'resID': 'early', 'state': 0, 'process': 0}, {'resID': 'unlisted', 'state': 1, 'process': 9}],
    'partnerList': [{'pID': 'p1', 'ranks': 1, 'exp': 0}],
    'shipList': [{'sID': 's1', 'level': 5, 'isUse': true}, {'sID': 's2', 'level': 1}],
    'kitbagList': [{'type': 5, 'itemID': 'rope', 'pos': 0, 'count': 4}]
})";

TaskList& tasks() {
    return *thePlayer().m_taskList;
}

class TaskListTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        setTable("task", "{'early': {'order': 1}, 'late': {'order': 7}, 'bounty': {'type': 2, 'order': 9}}");
        setTable("new_func_level", "{}");
    }

    // Sends the request first and then feeds its reply. Since moreMembers is spliced in before the
    // closing brace, it must begin with a comma.
    void complete(const std::string& taskID, const std::string& moreMembers = "") {
        tasks().sendCompleteTask(taskID);
        answer("{'taskID': '" + taskID + "'" + moreMembers + "}");
    }
};

TEST_F(TaskListTest, ListsCompletedTasksFirstAndKnowsOnlyThoseOfTheTable) {
    login(kLogin);
    // Tasks with state 1 come first, and within each state the table's order decides. A task
    // without a row sorts ahead of the rest, giving unlisted, bounty (9), then early (1), late
    // (7).
    EXPECT_EQ(column(tasks().m_tasks, "resID"), "unlisted bounty early late");
    // The count takes in 'unlisted', while the lookups by ID below treat it as unfinished with no
    // progress because the table lacks it.
    EXPECT_EQ(tasks().getTaskCompelteCount(), 2);
    EXPECT_EQ(tasks().isHaveRewardTask(), "bounty");
    EXPECT_TRUE(tasks().getIsTaskCompelte("bounty"));
    EXPECT_EQ(tasks().getTaskProcess("late"), 2);
    EXPECT_FALSE(tasks().getIsTaskCompelte("unlisted"));
    EXPECT_EQ(tasks().getTaskProcess("unlisted"), 0);
}

TEST_F(TaskListTest, PushedEventsAddAndAdvanceTasks) {
    login(kLogin);
    // An event with eType 2 advances a task already in the list, so 'absent' is not added. One
    // with eType 1 adds its task, even though quest_yd_02 has no table row.
    push(R"({'eType': 2, 'taskID': 'late', 'state': 1, 'process': 5},
            {'eType': 2, 'taskID': 'absent', 'state': 1, 'process': 1},
            {'eType': 1, 'taskID': 'quest_yd_02', 'state': 0, 'process': 0})");
    EXPECT_EQ(takeHeard(), HeardList({GBE_TASKS_PUSHED, GBE_TASKS_UPDATED}));
    EXPECT_EQ(column(tasks().m_tasks, "resID"), "unlisted late bounty quest_yd_02 early");
    EXPECT_EQ(tasks().getTaskProcess("late"), 5);
    // The event that changed no task is kept as well, hence three.
    EXPECT_EQ(tasks().m_lastTaskEvents.size(), 3u);
    EXPECT_FALSE(tasks().m_noTaskEventYet);
    EXPECT_TRUE(thePlayer().getIsNewbie());
    EXPECT_EQ(thePlayer().getClientSet("guidTask2"), "1");
}

TEST_F(TaskListTest, Commands) {
    // Four tasks can be left only because play starts every row from the login again; the first
    // two rows each remove one.
    const auto unchanged = [] { EXPECT_EQ(tasks().m_tasks.size(), 4u); };
    play(
        kLogin,
        {
            {[] { tasks().sendCompleteTask("late"); },
             "completeTask taskID=late",
             R"({'taskID': 'late', 'level': 13, 'exp': 4, 'maxExp': 120, 'bestOcean': 'haiyu02',
             'pList': [{'pID': 'p1', 'exp': 30}, {'pID': 'gone'}], 'sList': [{'sID': 's1', 'level': 6}],
             'kitbagList': [{'type': 5, 'itemID': 'tar', 'pos': 1, 'count': 2}],
             'collectItemList': [{'pos': 0, 'count': 1}]})",
             {news("<ship13>", {"6"}), GBE_TASKS_UPDATED, GBE_HOME_LEVEL_CHANGED, GBE_PLAYER_LEVEL_UP,
              GBE_TASK_REWARD_RECEIVED},
             [] {
                 EXPECT_EQ(column(tasks().m_tasks, "resID"), "unlisted bounty early");
                 EXPECT_EQ(thePlayer().m_sail->getBestOcean(), "haiyu02");
                 EXPECT_EQ(column(thePlayer().m_team->m_teammates, "exp"), "30");
                 EXPECT_EQ(column(thePlayer().m_dock->m_ships, "level"), "6 1");
                 EXPECT_EQ(countInBag("tar"), 2);
                 // The count in collectItemList is what remains in the cell, not what is taken:
                 // the 4 ropes become 1, not 3.
                 EXPECT_EQ(countInBag("rope"), 1);
                 EXPECT_EQ(thePlayer().queryInt("rtComplete"), 5);
             }},
            {[] { tasks().quickComplete(); },
             "quickComplete",
             "{'taskID': 'bounty', 'quickComplete': 2, 'level': 12, 'exp': 0, 'maxExp': 100}",
             {GBE_REWARD_TASK_COMPLETED, GBE_TASKS_UPDATED, GBE_HOME_LEVEL_CHANGED, GBE_TASK_REWARD_RECEIVED},
             [] {
                 // A finished reward task lowers rtComplete from 5 to 4, whereas 'late' above
                 // leaves it at 5. The reply repeats level 12, so no level-up event is expected
                 // here.
                 EXPECT_EQ(thePlayer().queryInt("rtComplete"), 4);
                 EXPECT_EQ(thePlayer().queryInt("quickComplete"), 2);
                 EXPECT_EQ(tasks().isHaveRewardTask(), "");
             }},
            {[] { tasks().sendCompleteTask("late"); },
             "completeTask taskID=late",
             "{'taskID': 'late', 'kitbagFull': 1, 'fail': 1}",
             {tip("quest02")},
             unchanged},
            {[] { tasks().quickComplete(); },
             "quickComplete",
             "{'taskID': 'bounty', 'fail': 1}",
             {tip("quest25", {"3"})},
             unchanged},
            {[] { tasks().acceptRewardTask("2"); },
             "acceptRewardTask taskNum=2 type=0",
             "{'taskID': 'new'}",
             {GBE_REWARD_TASK_ACCEPTED},
             [this] { EXPECT_EQ(lastArg(GBE_REWARD_TASK_ACCEPTED).json()["taskID"], "new"); }},
            {[] { tasks().sendGiveUpTask(); },
             "acceptRewardTask type=1",
             "{'taskID': 'bounty'}",
             {GBE_TASK_GIVEN_UP},
             [] { EXPECT_EQ(tasks().getTask("bounty"), nullptr); }},
            {[] { tasks().requestRewardList(1); }, "rewardTaskInfo type=1", "{}", {GBE_REWARD_TASK_LIST}},
            {[] { tasks().addRewardTaskTime(3); },
             "rewardTaskAcceptSupply count=3",
             "{}",
             {GBE_REWARD_TASK_TIME_ADDED}},
            {[] { tasks().addRewardTaskTime(1); },
             "rewardTaskAcceptSupply count=1",
             "{'fail': 1}",
             {tip("quest24")}},
            {[] { tasks().setClientSetNewbieStep(12); },
             "clientSet key=newbieStep value=12",
             "{}",
             {},
             [] { EXPECT_EQ(tasks().getClientSetNewbieStep(), 12); }},
        });
}

TEST_F(TaskListTest, GuideTasksLeaveTheirMarks) {
    login(kLogin);
    complete("quest_yd_10");
    // Completing task 10 sets the mark of number 11. Comparing the whole clientSet also shows that
    // no other mark was written.
    EXPECT_EQ(thePlayer().m_json["clientSet"], parsed("{'guidTask11': '1'}"));
    complete("quest_yd_11");
    EXPECT_TRUE(thePlayer().queryBool("showSign"));
    complete("quest_yd_14", ", 'bestOcean': 'haiyu02'");
    // For this guide task the bestOcean of the reply is not taken over, unlike for 'late' in
    // Commands.
    EXPECT_EQ(thePlayer().m_sail->getBestOcean(), "haiyu01");
    EXPECT_EQ(thePlayer().level(), 12) << "a reply without a level must not reset it";
}

TEST_F(TaskListTest, TheFirstTaskTakesTheFirstShipIfThereIsOne) {
    login(kLogin);
    complete("quest_yd_01");
    // Completing this task removes the first ship, s1. That was the ship in use, so the pointer to
    // it must be cleared too.
    EXPECT_EQ(column(thePlayer().m_dock->m_ships, "sID"), "s2");
    EXPECT_EQ(thePlayer().m_dock->m_usingShip, nullptr);

    // A login without ships leaves nothing to remove, and the reward event must still arrive.
    login();
    complete("quest_yd_01");
    EXPECT_THAT(takeHeard(), testing::Contains(Heard(GBE_TASK_REWARD_RECEIVED)));
}

}  // namespace
