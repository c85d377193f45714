#include "Classes/gui/TipBox.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/WorldScene.h"
#include "Classes/gui/scene/task/RewardTaskForm.h"
#include "Classes/gui/scene/task/RewardTaskItem.h"
#include "Classes/gui/scene/task/TasdkRewardItem.h"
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

// The tips of a claim, of the reward and of the task that follows, leave the next task's rewards and its
// Claim button in sight, in windows of the design's shape and of others, where the board stands taller.
class ClaimTipsJourney : public TasksJourney, public testing::WithParamInterface<Size> {
protected:
    ClaimTipsJourney() : TasksJourney(inWindow(GetParam())) {}
};

TEST_P(ClaimTipsJourney, TheTipsOfAClaimLeaveTheRewardsAndTheClaimButtonInSight) {
    openList(As::Veteran);
    tap(picture("quest_lingjiang.png"));
    if (sees(ofClass<NewFunctionForm>())) confirm();
    wait(0.8);
    const std::vector<drive::Sight> tips = ofClass<TipBox>().find();
    ASSERT_GE(tips.size(), 2u);
    std::vector<drive::Sight> kept = picture("quest_lingjiang.png").find();
    for (const drive::Sight& part : picture("quest_jiangli.png").find()) kept.push_back(part);
    for (const drive::Sight& cell : ofClass<TasdkRewardItem>().find()) kept.push_back(cell);
    ASSERT_GE(kept.size(), 3u);
    const engine::Size window = engine::winSize();
    for (const drive::Sight& tip : tips) {
        EXPECT_TRUE(tip.box.minX() >= 0 && tip.box.minY() >= 0 && tip.box.maxX() <= window.width &&
                    tip.box.maxY() <= window.height)
            << "a tip reaches out of the window, to " << tip.box.maxY();
        for (const drive::Sight& part : kept) {
            const engine::Rect common = tip.box.intersection(part.box);
            EXPECT_TRUE(common.size.width <= 0 || common.size.height <= 0)
                << "a tip lies on " << part.picture << " " << drive::className(*part.node);
        }
    }
    shot("claim-tips-" + std::to_string(static_cast<int>(GetParam().width)));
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
