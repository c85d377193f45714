#include "Classes/gui/TipBox.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/WorldScene.h"
#include "Classes/gui/scene/task/RewardTaskForm.h"
#include "Classes/gui/scene/task/RewardTaskItem.h"
#include "Classes/gui/scene/task/TaskDetailsItem.h"
#include "Classes/gui/scene/task/TaskInfo.h"
#include "Classes/gui/scene/task/TaskListForm.h"
#include "tests/journeys/missions/WorldJourney.h"

namespace {

class TasksJourney : public WorldJourney {
protected:
    using WorldJourney::WorldJourney;

    void openList(As who) {
        openWorld(who);
        tap(picture("main_renwu.png"));
        form<TaskListForm>();
        settle();
    }
    void openBoard() {
        openList(As::Veteran);
        tap(picture("quest_xuanshang.png"));
        expect(picture("all_jieshou.png"));
        settle();
    }
    /// Makes the next offer a single bounty in this state.
    void offerNext(const std::string& taskID, int state) {
        answerNext("rewardTaskInfo", R"({"refreshTime": 3, "freeRefreshTimes": 0, "taskList": [{"num": "0", )"
                                     R"("resID": ")" +
                                         taskID + R"(", "state": )" + std::to_string(state) + "}]}");
    }
};

TEST_F(TasksJourney, GoLeadsToTheMissionAndTheFinishedTaskPaysOut) {
    openList(As::Beginner);
    shot("list-beginner");
    tap(picture("quest_zhixian.png"));
    expectMessage("quest11");
    tap(picture("quest_xuanshang.png"));
    expectMessageText("level 11");

    tap(picture("quest_qianwang.png"));
    expect(textKey("battle07"));
    settle();
    shot("go");
    EXPECT_EQ(desktop().roots().size(), 2u);
    tap(text("Washed Ashore"));
    winBattle();
    EXPECT_FALSE(sees(textKey("battle07")));

    quit();
    openList(As::Beginner);
    const int silver = thePlayer().queryInt("coin");
    tap(picture("quest_lingjiang.png"));
    expectMessage("quest01");
    EXPECT_EQ(thePlayer().queryInt("coin"), silver + 600);
    expect(text("Win Crab Hollow"));
}

// The tips of a claim, of the reward and of the task that follows, leave the next task's details whole, its
// goal, its story, its rewards and its Claim button, and lie apart from each other while they rise, in
// windows of the design's shape and of others, where the board stands taller.
class ClaimTipsJourney : public TasksJourney, public testing::WithParamInterface<Size> {
protected:
    ClaimTipsJourney() : TasksJourney(inWindow(GetParam())) {}
};

TEST_P(ClaimTipsJourney, TheTipsOfAClaimLeaveTheDetailsInSightAndEachOtherApart) {
    openList(As::Veteran);
    tap(picture("quest_lingjiang.png"));
    if (sees(ofClass<NewFunctionForm>())) confirm();
    // Edges may touch.
    const auto overlap = [](const engine::Rect& one, const engine::Rect& other) {
        const engine::Rect common = one.intersection(other);
        return common.size.width > 1 && common.size.height > 1;
    };
    const engine::Size window = engine::winSize();
    std::size_t most = 0;
    for (int moment = 0; moment < 10; ++moment) {
        wait(0.1);
        const engine::Rect details = expect(ofClass<TaskDetailsItem>()).box;
        const std::vector<drive::Sight> tips = ofClass<TipBox>().find();
        most = std::max(most, tips.size());
        for (std::size_t one = 0; one < tips.size(); ++one) {
            const engine::Rect tip = tips[one].box;
            EXPECT_TRUE(tip.minX() >= 0 && tip.minY() >= 0 && tip.maxX() <= window.width &&
                        tip.maxY() <= window.height)
                << "a tip reaches out of the window, to " << tip.maxY();
            EXPECT_FALSE(overlap(tip, details))
                << "a tip lies on the task's details at " << moment << ": " << tip.minX() << ".."
                << tip.maxX() << " on " << details.minX() << ".." << details.maxX();
            const engine::Rect words = expect(ofClass<FontText>().within(tips[one].node)).box;
            EXPECT_TRUE(tip.contains(words.origin) && tip.contains({words.maxX(), words.maxY()}))
                << "a tip's text leaves its plate";
            for (std::size_t other = one + 1; other < tips.size(); ++other)
                EXPECT_FALSE(overlap(tip, tips[other].box)) << "two tips overlap at " << moment;
        }
        if (moment == 4) shot("claim-tips-" + std::to_string(static_cast<int>(GetParam().width)));
    }
    EXPECT_GE(most, 2u);
}

INSTANTIATE_TEST_SUITE_P(, ClaimTipsJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

TEST_F(TasksJourney, TheTreeOpensOneGroupAtATime) {
    openList(As::Veteran);
    shot("story");
    tap(picture("quest_zhixian.png"));
    EXPECT_FALSE(sees(text("Hall of Icicles")));
    tap(text("Bounty Hunter"));
    expect(text("Complete 3 bounties"));
    EXPECT_FALSE(sees(picture("quest_qianwang.png")));
    shot("branch");
}

TEST_F(TasksJourney, TheTutorialLeadsFromTheRewardToTheExit) {
    openWorld(As::Veteran);
    answerNext("completeTask", R"({"taskID": "quest_zx_23"})");
    thePlayer().m_isNewbie = true;
    tutorial::setStep(391);
    tap(picture("main_renwu.png"));
    expect(textKey("newbie2"));
    tap(picture("quest_lingjiang.png"));
    expect(textKey("newbie1"));
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TaskListForm>());
    EXPECT_EQ(tutorial::step(), 394);
}

// The tutorial and the world map's task button can both open the list at once: it opens once, so that no
// second list is left behind the exit with its bubble on a reward already taken.
TEST_F(TasksJourney, TheListOpensOnceWhenTwoWaysOpenItAtOnce) {
    openWorld(As::Veteran);
    answerNext("completeTask", R"({"taskID": "quest_zx_23"})");
    thePlayer().m_isNewbie = true;
    tutorial::setStep(391);
    // The harbour's step of the tutorial, and the button in the same frame.
    ui().showTaskListForm();
    ui().showTaskListForm();
    expect(textKey("newbie2"));
    EXPECT_EQ(all<TaskListForm>().size(), 1u);
    tap(picture("quest_lingjiang.png"));
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    expectGone(ofClass<TaskListForm>());
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
}

// The harbour's step opens the list while the player is already on the way to the world map, whose task
// button opens another there: the list that the player takes the reward from moves the guidance on.
TEST_F(TasksJourney, TheListOnTheScreenShownTakesTheGuidanceOn) {
    login(As::Veteran);
    answerNext("completeTask", R"({"taskID": "quest_zx_23"})");
    thePlayer().m_isNewbie = true;
    tutorial::setStep(391);
    ui().showTaskListForm();
    WorldScene::push();
    expect(ofClass("WorldForm"));
    tap(picture("main_renwu.png"));
    expect(textKey("newbie2"));
    tap(picture("quest_lingjiang.png"));
    expect(textKey("newbie1"));
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    expectGone(ofClass<TaskListForm>());
    EXPECT_EQ(tutorial::step(), 394);
}

// A box that comes up while the list slides in is answered first: the bubble waits instead of covering it.
TEST_F(TasksJourney, TheRewardsBubbleWaitsForABoxThatCameUpFirst) {
    openWorld(As::Veteran);
    thePlayer().m_isNewbie = true;
    tutorial::setStep(391);
    ui().showTaskListForm();
    press(engine::Key::Back);
    expect(text("Leave the game?"));
    wait(2);
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
    tap(picture("all_quxiao.png"));
    expect(textKey("newbie2").within(ofClass<NewbieForm>()));
    EXPECT_EQ(tutorial::step(), 392);
}

TEST_F(TasksJourney, ABountyIsAcceptedGivenUpAndCompletedForGold) {
    openBoard();
    tap(picture("all_jieshou.png"));
    tap(picture("all_jieshou.png"));
    expectMessage("quest08");
    wait(4);
    shot("board");

    quit();
    openList(As::Veteran);
    tap(picture("quest_xs.png"));
    shot("bounty");
    tap(picture("quest_fangqi.png"));
    expectMessage("quest22");
    EXPECT_EQ(taskList().isHaveRewardTask(), "");

    tap(picture("quest_xuanshang.png"));
    tap(picture("all_jieshou.png"));
    const int gold = thePlayer().queryInt("money");
    tap(picture("quest_lijiwancheng.png"));
    expectMessage("quest23");
    EXPECT_EQ(thePlayer().queryInt("money"), gold - 30);
    EXPECT_EQ(thePlayer().queryInt("rtComplete"), 9);

    tap(picture("all_jiahaoanniu.png"));
    expect(text("300"));
    shot("buy");
}

TEST_F(TasksJourney, ASlotForgetsItsLastTaskWhenTheOfferChanges) {
    editRole(As::Veteran, [](server::Command& command) {
        command.state()["bounties"]["offers"][0] = "quest_xs_01";
        command.state()["tasks"]["quest_xs_01"] = 2;
    });
    openBoard();
    answerNext("completeTask", R"({"kitbagFull": 1})");
    tap(picture("quest_lingjiang.png"));
    expectMessage("quest02");

    offerNext("quest_xs_12", RewardTaskItem::OFFERED);
    taskList().requestRewardList(0);
    expectGone(picture("quest_lingjiang.png"));
    fireEvent(GBE_REWARD_TASK_COMPLETED);
    EXPECT_FALSE(sees(picture("quest_yiwancheng.png")));

    // The countdown fetches the real offer again.
    tap(picture("quest_lingjiang.png"));
    expectMessage("quest23");
    EXPECT_EQ(lastRequest("completeTask").params, (ParamMap{{"taskID", "quest_xs_01"}}));
}

TEST_F(TasksJourney, ABountyLeadsToANewWorldMap) {
    editRole(As::Veteran, [](server::Command& command) {
        command.state()["bounties"]["offers"][0] = "quest_xs_06";
        command.state()["tasks"]["quest_xs_06"] = 0;
    });
    openBoard();
    tap(textKey("item434"));
    expect(textKey("battle07").within(ofClass("MissionItem").showing(text("Old Lookout"))));
    settle();
    EXPECT_EQ(desktop().roots().size(), 2u);
    EXPECT_FALSE(sees(ofClass<RewardTaskForm>()));
}

TEST_F(TasksJourney, ARefreshAsksBeforeItLosesAnOrangeBounty) {
    offerNext("quest_xs_12", RewardTaskItem::OFFERED);
    openBoard();
    tap(picture("all_shoudong.png"));
    expectMessage("quest30");
    confirm();
    EXPECT_EQ(lastRequest("rewardTaskInfo").params, (ParamMap{{"type", "1"}}));
    expect(text("(2)"));
}

}  // namespace
