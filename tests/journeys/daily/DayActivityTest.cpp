#include "Classes/entity/Activities.h"
#include "Classes/gui/scene/arena/ArenaFightForm.h"
#include "Classes/gui/scene/daily/DayActivityForm.h"
#include "Classes/gui/scene/daily/DayRewardForm.h"
#include "Classes/gui/scene/daily/DevInfoForm.h"
#include "Classes/gui/scene/daily/MoneyCatForm.h"
#include "Classes/gui/scene/daily/NoteForm.h"
#include "Classes/gui/scene/daily/ProBar.h"
#include "Classes/gui/scene/daily/RewardInfo.h"
#include "Classes/gui/scene/daily/TaskInfo.h"
#include "server/model/Ledger.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

using DayActivityJourney = BlankScreenJourney;

TEST_F(DayActivityJourney, TheBoxesOpenInTurnAndTheTasksShowTheirProgress) {
    ui().showDayActivityForm();
    form<DayActivityForm>();
    expect(text("35"));
    expect(text("Missions(3/5)"));
    EXPECT_NEAR(expect<ProBar>().share(), 0.35f, 1e-6);
    shot("activity");

    tap(picture("activity_lingqu.png"));
    EXPECT_EQ(lastRequest("getLiveReward").params.at("rewardID"), "richang_1");
    expectMessage("quest01");
    tap(picture("activity_lingqu2.png"));
    EXPECT_EQ(requests("getLiveReward").size(), 1u);
    shot("collected");
}

TEST_F(DayActivityJourney, AllFourBoxesCollectedShowTheCompleteMark) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Ledger today = server::Ledger::today(command);
        today.number("score") = 120;
        for (const char* box : {"richang_1", "richang_2", "richang_3"}) today["liveRewards"].append(box);
    });
    quit();
    login(As::Veteran);
    pushScreen();
    ui().showDayActivityForm();
    form<DayActivityForm>();
    tap(picture("activity_lingqu.png"));
    EXPECT_EQ(lastRequest("getLiveReward").params.at("rewardID"), "richang_4");
    expect(picture("activity_quanbulingqu.png"));
    EXPECT_FALSE(sees(picture("activity_lingqu.png")));
    EXPECT_EQ(expect<ProBar>().share(), 1.0f);
}

TEST_F(DayActivityJourney, AGoButtonOpensItsFeatureAndClosesTheActivity) {
    ui().showDayActivityForm();
    form<DayActivityForm>();
    tap(picture("activity_qianwang.png").within(ofClass<TaskInfo>().showing(text("Fortune cat(0/2)"))));
    form<MoneyCatForm>();
    expectGone(ofClass<DayActivityForm>());

    ui().showDayActivityForm();
    form<DayActivityForm>();
    tap(picture("activity_qianwang.png").within(ofClass<TaskInfo>().showing(text("Arena fights(0/3)"))));
    form<ArenaFightForm>();
    expectGone(ofClass<DayActivityForm>());

    TaskInfo::goTo("1");
    form<DayRewardForm>();
}

TEST_F(DayActivityJourney, TheNoticeBoxClosesOnItsButton) {
    ui().showNoteForm();
    form<NoteForm>();
    expect(textKey("item353"));
    const auto first = expect(textKey("item354")).node->getPosition();
    const auto second = expect(textKey("item355")).node->getPosition();
    EXPECT_EQ(first.y - second.y, 33);
    shot("notice");
    confirm();
    expectGone(ofClass<NoteForm>());
}

TEST_F(DayActivityJourney, TheBossBoardShowsTheDemonLordAndLeadsBackToHim) {
    thePlayer().m_activities->m_devil = {.devStr = 900, .devDef = 700, .devHp = 123456789};
    thePlayer().m_activities->m_dLevel = 12;
    ui().showDevInfoFrom();
    form<DevInfoForm>();
    wait(0.5);
    expect(text("Lv.12"));
    expect(text("12345" + tr("action14")));
    shot("demon-lord");
    tap(picture("activity_fykaishitiaozhan.png"));
    expectGone(ofClass<DevInfoForm>());
}

TEST(BossHitPoints, AreShortenedAboveAHundredThousand) {
    EXPECT_EQ(DevInfoForm::hitPointsText(100000), "100000");
    EXPECT_EQ(DevInfoForm::hitPointsText(100001), "10" + tr("action14"));
}

}  // namespace
