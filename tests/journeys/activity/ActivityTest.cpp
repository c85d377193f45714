/*
 * Plays the demon lord and bandit activities through the game's windows, checking what the screen
 * shows as well as which requests went out. A test first arranges the role or the time, then opens
 * the screen, taps its pictures and compares requests, replies and messages. Time is kept twice:
 * skipTime() moves the test's time, while m_sysTime is the clock the screens count on, so a jump
 * made with the screen already open has to move both. answerNext() and tamper() stand in for
 * replies that the arranged state would not produce.
 */
#include "Classes/entity/Activities.h"
#include "Classes/gui/scene/MissionZone/battle/BattleForm.h"
#include "Classes/gui/scene/MissionZone/battle/RewardForm.h"
#include "Classes/gui/scene/activity/ActionForm.h"
#include "Classes/gui/scene/activity/ActionInfoForm.h"
#include "Classes/gui/scene/activity/ActionItem.h"
#include "engine/scene/ParticleSystem.h"
#include "server/model/Bag.h"
#include "server/model/Wallet.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

class ActivityJourney : public HomeJourney {
protected:
    // Arrives as the Veteran, so a test that needs another state must edit that same role before
    // calling this.
    void openDemonLord() {
        arrive(As::Veteran);
        tap(picture("main_mowang.png"));
        form<ActionInfoForm>();
        settle();
    }

    static Activities& activities() { return *thePlayer().m_activities; }
    static std::string left(int count) { return std::to_string(count) + tr("login25"); }
};

TEST_F(ActivityJourney, TheDemonLordIsFoughtInHisWindowWithInspiredCrew) {
    openDemonLord();  // the game starts at noon, as the first window opens
    EXPECT_EQ(lastRequest("showDevils").params, ParamMap{});
    expect(textKey("action4"));
    expect(text(left(3)));
    const Json::Value lord = lastRequest("showDevils").reply;
    expect(text(lord["devLastHp"].asString()));
    shot("countdown");
    // Noon to 12:30 is thirty minutes, so a few seconds in the text reads like "29:57". Only the
    // minutes are matched, because the seconds depend on how long opening took.
    EXPECT_TRUE(sees(drive::where("the countdown to 12:30", [](const drive::Sight& sight) {
        return sight.text.size() == 5 && sight.text.starts_with("29:");
    })));

    tap(picture("activity_guwu.png"));
    EXPECT_EQ(lastRequest("dAddStr").params, ParamMap{});
    expectMessage("demonlord1");
    tap(picture("activity_goumai.png"));
    expectMessage("demonlord3");
    expect(text(left(4)));

    tap(picture("activity_zhandou.png"));
    EXPECT_EQ(lastRequest("dFight").params, ParamMap{});
    form<BattleForm>();
    // The attempts go from three to four with the purchase, and the fight spends one, which leaves
    // three again.
    EXPECT_EQ(lastRequest("dFight").reply["chDLastCount"], 3);
}

TEST_F(ActivityJourney, AWaitingRewardGlowsAndIsCollected) {
    editRole(As::Veteran, [](server::Command& command) {
        command.state()["activities"]["lordReward"] = server::object({{"coin", 1200}, {"money", 0}});
    });
    openDemonLord();
    // The glow is a particle system hung directly under the button, so one such child is enough.
    // The node is examined before the tap below, which makes the button give way to the fight
    // button.
    const auto* button = expect(picture("activity_lingqujiagnli.png")).node;
    bool glows = false;
    for (const auto& child : button->getChildren()) {
        glows |= dynamic_cast<const engine::ParticleSystem*>(child.get()) != nullptr;
    }
    EXPECT_TRUE(glows);
    EXPECT_FALSE(sees(picture("activity_zhandou.png")));
    shot("reward");
    tap(picture("activity_lingqujiagnli.png"));
    expectMessage("demonlord11");
    EXPECT_EQ(lastRequest("getDReward").reply["earnCoin"], 1200);
    expect(picture("activity_zhandou.png").within(ofClass<ActionInfoForm>()));
}

TEST_F(ActivityJourney, ARefusedRewardKeepsTheActivityClock) {
    openDemonLord();  // no reward waits
    const int clock = activities().m_sysTime;
    activities().requestReward();
    // A request is listed before its answer is in, so the wait also demands a reply that is not
    // null.
    waitUntil("the refusal", [this] {
        return !requests("getDReward").empty() && !lastRequest("getDReward").reply.isNull();
    });
    const Json::Value refusal = lastRequest("getDReward").reply;
    EXPECT_EQ(refusal["fail"], 1);
    EXPECT_EQ(refusal["succ"], 0);
    EXPECT_TRUE(refusal["sysTime"].isIntegral());
    EXPECT_NEAR(activities().m_sysTime, clock, 2);

    // An answer without the server's clock leaves the clock as it runs.
    answerNext("getDReward", R"({"fail": 1})");
    activities().requestReward();
    wait(1);
    EXPECT_EQ(requests("getDReward").size(), 2u);
    // Were the missing sysTime read as zero, the clock would drop far outside this range; the
    // tolerance is one wider than above for the second waited.
    EXPECT_NEAR(activities().m_sysTime, clock, 3);
}

TEST_F(ActivityJourney, TheScreenClosesWhenTheWindowEnds) {
    openDemonLord();
    // The screen counts on the activity clock, which ticks by the second.
    constexpr int kToTheEnd = 29 * 60 + 57;
    // 29 * 60 + 57 is 1797 seconds, which takes noon to 12:29:57, so the four seconds waited below
    // cross 12:30 with the screen open.
    skipTime(kToTheEnd);
    activities().m_sysTime += kToTheEnd;
    wait(4);
    expectMessage("demonlord7");
    expectGone(ofClass<ActionInfoForm>());

    tap(picture("main_mowang.png"));
    form<ActionInfoForm>();
    settle();
    expect(textKey("action15"));
    expect(text("20:00-20:30"));
    expect(text("100%"));
    shot("over");
}

TEST_F(ActivityJourney, AtTheNextWindowTheScreenAsksAgainAndGivesWayToTheNewOne) {
    constexpr int kToTheEvening = 7 * 60 * 60 + 59 * 60 + 58;  // 19:59:58, two seconds before the window
    // Skipping before the screen opens needs no change to m_sysTime, since opening sets the
    // activity clock.
    skipTime(kToTheEvening);
    openDemonLord();
    expect(textKey("action15"));
    // Holds the activity clock back so that 20:00 is crossed during the wait, with the screen
    // already open: from 19:59:58 it returns to 19:59:56, and four seconds bring it to the hour.
    activities().m_sysTime -= 2;
    wait(4);
    EXPECT_EQ(requests("showDevils").size(), 2u);
    waitUntil("the new screen", [] { return all<ActionInfoForm>().size() == 1; });
    // For a moment the old and the new screen may both exist; the count is taken again a second
    // later to show that the remaining one stays.
    wait(1);
    EXPECT_EQ(all<ActionInfoForm>().size(), 1u);
    expect(textKey("action4"));
}

TEST_F(ActivityJourney, BanditsAreHuntedAndANewScreenReplacesTheOld) {
    arrive(As::Veteran);
    tap(picture("main_daozei.png"));
    form<ActionInfoForm>();
    settle();
    EXPECT_TRUE(form<ActionInfoForm>().isThief());
    expect(textKey("action16"));
    expect(text("5"));
    shot("bandits");

    ui().showThiefInfoForm();  // a second reply opens one more screen, which replaces this one
    waitUntil("the second reply", [this] { return requests("showRogue").size() == 2; });
    wait(1);
    EXPECT_EQ(all<ActionInfoForm>().size(), 1u);

    tap(picture("activity_zhandou.png"));
    EXPECT_EQ(lastRequest("arrestRogue").params, ParamMap{});
    form<BattleForm>();
    // Each bandit caught drops the prize's picture on the field, and the hunt ends with the reward.
    expect(picture(json::asString(tables().item(), "PYS", "iconPath")), 60);
    expect<RewardForm>(60);
}

TEST_F(ActivityJourney, ANearlyFullBagIsOnlyRiskedAfterAQuestion) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Bag bag(command);
        // The game does not count the cell of a compose reel.
        for (const server::Item& item : bag.items()) {
            if (item.resId() == "hc_js_2") bag.remove(item.pos);
        }
        // Fills all but two of the free cells, so with 20 free it asks for 18. The count is taken
        // after the removal above, which frees cells of its own.
        bag.add("jswq_01", bag.freeCells() - 2);
    });
    openDemonLord();
    tap(picture("activity_zhandou.png"));
    expectMessage("checkpoint02");
    tap(picture("all_quxiao.png"));
    // Cancelling must send nothing, so the single dFight counted at the end belongs to the
    // confirmed attempt.
    EXPECT_TRUE(requests("dFight").empty());
    tap(picture("activity_zhandou.png"));
    confirm();
    form<BattleForm>();
    EXPECT_EQ(requests("dFight").size(), 1u);
}

TEST_F(ActivityJourney, AFightTooLateClosesTheScreen) {
    openDemonLord();
    // This answer alone closes the screen, as the clock still stands just after noon and the
    // window is open.
    answerNext("dFight", R"({"succ": 1})");
    tap(picture("activity_zhandou.png"));
    expectMessage("demonlord7");
    expectGone(ofClass<ActionInfoForm>());
}

TEST_F(ActivityJourney, TheBlowThatSlaysTheLordClosesHisScreenBehindTheBattle) {
    openDemonLord();
    // The root is fetched while the screen is still open, because the battle comes up next and the
    // check must look at the forms behind it.
    const gui::Root* harbour = form<ActionInfoForm>().getRoot();
    // Only the reply is edited: the game sees a lord with no health left, whatever the server has
    // stored.
    tamper({.command = "dFight", .edit = [](Json::Value& reply) { reply["devLastHp"] = 0; }});
    tap(picture("activity_zhandou.png"));
    form<BattleForm>();
    EXPECT_TRUE(std::ranges::none_of(harbour->forms(), [](const auto& form) {
        return dynamic_cast<const ActionInfoForm*>(&*form) != nullptr;
    }));
}

TEST_F(ActivityJourney, WithoutGoldTheRechargeIsOffered) {
    editRole(As::Veteran, [](server::Command& command) {
        // 1 << 30 is 1,073,741,824, meant to exceed any purse while still fitting a 32-bit int.
        server::Wallet(command).drain(server::Currency::Gold, 1 << 30);
    });
    openDemonLord();
    tap(picture("activity_goumai.png"));
    expectMessage("shop03");
    // The game refuses by itself, before any purchase request goes out.
    EXPECT_TRUE(requests("dAddChCount").empty());
}

TEST_F(ActivityJourney, TheListShowsTheDemonLordsWindowsAndLeadsToHisScreen) {
    openDemonLord();  // which sets the activity clock
    tap(picture("all_guanbianniu.png").within(ofClass<ActionInfoForm>()));
    expectGone(ofClass<ActionInfoForm>());
    ui().showActionForm();
    settle();
    const auto rows = all<ActionItem>();
    ASSERT_EQ(rows.size(), tables().activities().size());
    expect(textKey("action9"));  // noon: the first window is open
    shot("list");

    // Hours and minutes to the next window, by the activity clock: the row closes two minutes early.
    struct Case {
        int hour, minute;
        const char* window;
        std::string state;
    };
    // The expected minutes are one below the plain difference: from 10:15 to 12:00 is 1 h 45 min,
    // shown as 1 h 44. At 11:59 nothing is left, so the row already counts as open.
    const auto countdown = [](int hours, int minutes) {
        return "Opens in " + std::to_string(hours) + " h " + std::to_string(minutes) + " min";
    };
    std::tm noon{};
    const std::time_t clock = activities().m_sysTime;
    localtime_r(&clock, &noon);
    // Takes the local time of day off the clock, so 12:00:05 loses 43,205 seconds. Each case then
    // adds its own hour and minute to the same day.
    const std::time_t midnight = clock - noon.tm_hour * 3600 - noon.tm_min * 60 - noon.tm_sec;
    // The cases stand on both sides of each change: 12:27 is still open while 12:28 points to the
    // evening, and from 20:28 the count runs past midnight to the next noon.
    for (const Case& c :
         {Case{10, 15, "12:00-12:30", countdown(1, 44)}, Case{11, 59, "12:00-12:30", tr("action9")},
          Case{12, 27, "12:00-12:30", tr("action9")}, Case{12, 28, "20:00-20:30", countdown(7, 31)},
          Case{20, 28, "12:00-12:30", countdown(15, 31)}, Case{23, 30, "12:00-12:30", countdown(12, 29)}}) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        activities().m_sysTime = static_cast<int>(midnight + c.hour * 3600 + c.minute * 60);
        // Called directly so that the row takes up the changed clock at once.
        rows.front()->updateTime();
        step();
        EXPECT_TRUE(sees(text(c.window).within(rows.front())));
        EXPECT_TRUE(sees(text(c.state).within(rows.front())));
    }
    // The last case left the clock at 23:30; noon is put back so that the row is open again for
    // the tap that follows.
    activities().m_sysTime = static_cast<int>(clock);
    rows.front()->updateTime();

    tap(picture("activity_kaishitiaozhan.png"));
    form<ActionInfoForm>();
    expectGone(ofClass<ActionForm>());
}

}  // namespace
