/*
 * Covers the daily activity board, the notice box and the boss boards. Points fill a progress bar
 * that is full at 100, and reward boxes open in turn as they are collected. Some tests set the
 * points in the server's ledger and log in again, since the board shows what the login brings; the
 * boss tests write straight into the player's activities instead. The go buttons and direct calls
 * of TaskInfo::goTo are followed to the features they open.
 */
#include <functional>

#include "Classes/entity/Activities.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/scene/arena/ArenaFightForm.h"
#include "Classes/gui/scene/daily/DayActivityForm.h"
#include "Classes/gui/scene/daily/DayRewardForm.h"
#include "Classes/gui/scene/daily/DevInfoForm.h"
#include "Classes/gui/scene/daily/MoneyCatForm.h"
#include "Classes/gui/scene/daily/NoteForm.h"
#include "Classes/gui/scene/daily/ProBar.h"
#include "Classes/gui/scene/daily/RewardInfo.h"
#include "Classes/gui/scene/daily/TaskInfo.h"
#include "Classes/gui/scene/shipyard/ShipdeployForm.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

using DayActivityJourney = BlankScreenJourney;

TEST_F(DayActivityJourney, TheBoxesOpenInTurnAndTheTasksShowTheirProgress) {
    ui().showDayActivityForm();
    form<DayActivityForm>();
    expect(text("35"));
    expect(text("Missions (3/5)"));
    // The bar's share is points out of 100, so 35 points give 0.35. The comparison has a tolerance
    // because the share is a float.
    EXPECT_NEAR(expect<ProBar>().share(), 0.35f, 1e-6);
    shot("activity");

    tap(picture("activity_lingqu.png"));
    EXPECT_EQ(lastRequest("getLiveReward").params.at("rewardID"), "richang_1");
    expectMessage("quest01");
    // Tapping the other state of the button must not ask for the reward again, so the request
    // count stays at one.
    tap(picture("activity_lingqu2.png"));
    EXPECT_EQ(requests("getLiveReward").size(), 1u);
    shot("collected");
}

TEST_F(DayActivityJourney, AllFourBoxesCollectedShowTheCompleteMark) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Ledger today = server::Ledger::today(command);
        // With 120 points and three boxes already listed as collected, a single tap has to ask for
        // the fourth. The score is above 100 on purpose: the bar must stop at exactly 1.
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

TEST_F(DayActivityJourney, TheDaysDeedsFillTheBarAndOpenTheFourthBox) {
    // The morning's play; the rest of the points come from what the player does now.
    editRole(As::Veteran, [](server::Command& command) {
        server::Ledger::today(command).number("score") = 60;
        server::Wallet(command).set(server::Currency::Gold, 20000);
    });
    quit();
    login(As::Veteran);
    pushScreen();
    quit();
    login(As::Veteran);
    pushScreen();
    // Each deed's reply carries the day's points.
    int points = 60;
    // Sends one command, waits for its own reply and checks the running total in it. The closure
    // keeps the total in points, so the deeds must run in the order in which their gains are
    // added: 60, then 70, 80, 90, 95 and 100.
    const auto deed = [&](const char* command, const std::function<void()>& send, int gained) {
        SCOPED_TRACE(command);
        // The count is taken before sending. Without it, the second "washQuality" would be
        // satisfied at once by the reply to the first.
        const std::size_t sent = requests(command).size();
        send();
        waitUntil(command, [&] {
            // A request is listed before its answer arrives, so the wait also needs a reply that
            // is not null.
            return requests(command).size() > sent && !requests(command).back().reply.isNull();
        });
        points += gained;
        EXPECT_EQ(lastRequest(command).reply["score"], points);
    };
    deed(
        "signIn", [] { thePlayer().sendSignIn(); }, 10);
    deed(
        "fortuneCat", [] { thePlayer().fortuneCat(2); }, 10);
    deed(
        "pubRefresh", [] { thePlayer().requipFastAdv(); }, 10);
    Teammate& crew = *thePlayer().currentTeam().teammates().front();
    deed(
        "washQuality", [&] { crew.sendTrain("0"); }, 5);
    deed(
        "washQuality", [&] { crew.sendTrain("0"); }, 5);
    // Guards the arithmetic of the test itself: 60 + 10 + 10 + 10 + 5 + 5 must reach the 100
    // points at which the bar is full.
    ASSERT_EQ(points, 100);
    // The bar shows the points that the login brings.
    quit();
    login(As::Veteran);
    pushScreen();

    ui().showDayActivityForm();
    form<DayActivityForm>();
    EXPECT_EQ(expect<ProBar>().share(), 1.0f);
    const int gold = thePlayer().queryInt("money");
    // The same picture is tapped four times. The ID in each request proves that the next box took
    // the place of the one just collected.
    for (const char* box : {"richang_1", "richang_2", "richang_3", "richang_4"}) {
        tap(picture("activity_lingqu.png"));
        EXPECT_EQ(lastRequest("getLiveReward").params.at("rewardID"), box);
    }
    expect(picture("activity_quanbulingqu.png"));
    EXPECT_EQ(thePlayer().queryInt("money"), gold + 20);  // the fourth box holds gold
    shot("all-boxes");
}

TEST_F(DayActivityJourney, AGoButtonOpensItsFeatureAndClosesTheActivity) {
    ui().showDayActivityForm();
    form<DayActivityForm>();
    // Several tasks can show a go button, so the row is picked by its text. The counter is part of
    // that text: the role must not have used the cat yet today.
    tap(picture("activity_qianwang.png").within(ofClass<TaskInfo>().showing(text("Fortune cat (0/2)"))));
    form<MoneyCatForm>();
    expectGone(ofClass<DayActivityForm>());

    ui().showDayActivityForm();
    form<DayActivityForm>();
    tap(picture("activity_qianwang.png").within(ofClass<TaskInfo>().showing(text("Arena fights (0/3)"))));
    form<ArenaFightForm>();
    expectGone(ofClass<DayActivityForm>());

    // These calls skip the board and follow the code directly, with the board already closed.
    TaskInfo::goTo("1");
    form<DayRewardForm>();

    // The ship task leads to the deployment of the role's first ship, as the harbour's dock does.
    TaskInfo::goTo("12");
    EXPECT_EQ(form<ShipdeployForm>().ship(), thePlayer().currentDock().m_ships.front().get());
}

TEST_F(DayActivityJourney, TheNoticeBoxClosesOnItsButton) {
    ui().showNoteForm();
    form<NoteForm>();
    expect(textKey("item353"));
    const auto first = expect(textKey("item354")).node->getPosition();
    const auto second = expect(textKey("item355")).node->getPosition();
    // The first line lies 33 units above the second, which fixes the line spacing of the box.
    EXPECT_EQ(first.y - second.y, 33);
    shot("notice");
    confirm();
    expectGone(ofClass<NoteForm>());
}

TEST_F(DayActivityJourney, TheBossBoardShowsTheDemonLordAndLeadsBackToHim) {
    // The boss data is written into the client before the form is opened, because the form shows
    // what it finds there.
    thePlayer().m_activities->m_devil = {.devStr = 900, .devDef = 700, .devHp = 123456789};
    thePlayer().m_activities->m_dLevel = 12;
    ui().showDevInfoFrom();
    form<DevInfoForm>();
    wait(0.5);
    expect(text("Lv.12"));
    // Hit points are shown in whole units of ten thousand with the remainder dropped: 123456789
    // becomes 12345 and the suffix, where rounding would give 12346.
    expect(text("12345" + tr("action14")));
    shot("demon-lord");
    tap(picture("activity_fykaishitiaozhan.png"));
    expectGone(ofClass<DevInfoForm>());
}

TEST_F(DayActivityJourney, BothBossBoardsMarkTheWordsOfTheirRulesInRed) {
    // One form serves both bosses, and m_isThief decides which rules it shows. It must therefore
    // be set before each opening, and the form must be gone before the next round.
    for (const bool bandits : {false, true}) {
        SCOPED_TRACE(bandits ? "bandits" : "demon lord");
        thePlayer().m_activities->m_isThief = bandits;
        ui().showDevInfoFrom();
        form<DevInfoForm>();
        wait(0.5);
        const Json::Value& entry = json::at(tables().activities(), bandits ? "A_DZJNL" : "A_TZDMW");
        // Rule n is paired with its own marked word: rule1 with testType37, rule2 with testType38
        // and rule3 with testType39.
        for (int i = 0; i < 3; ++i) {
            const std::string rule = json::asString(entry, "rule" + std::to_string(i + 1));
            const std::string red = tr("testType" + std::to_string(37 + i));
            const std::vector<FontText*> texts = all<FontText>();
            // The search compares raw text, markup included, because the table's rule still holds
            // its tags. A rule that is not on screen ends the test before the iterator is
            // dereferenced.
            const auto shown =
                std::ranges::find(texts, rule, [](const FontText* text) { return text->getRawText(); });
            ASSERT_NE(shown, texts.end()) << rule;
            EXPECT_TRUE((*shown)->isTagExist(red)) << rule << " / " << red;
        }
        shot(bandits ? "bandits" : "demon-lord-rules");
        tap(picture("activity_fykaishitiaozhan.png"));
        expectGone(ofClass<DevInfoForm>());
    }
}

// The limit itself is still written in full. One more switches to units of ten thousand: 100001 /
// 10000 gives 10, followed by the suffix.
TEST(BossHitPoints, AreShortenedAboveAHundredThousand) {
    EXPECT_EQ(DevInfoForm::hitPointsText(100000), "100000");
    EXPECT_EQ(DevInfoForm::hitPointsText(100001), "10" + tr("action14"));
}

}  // namespace
