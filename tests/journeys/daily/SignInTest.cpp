/*
 * Checks the sign-in calendar: signing in raises the day count and readies that day's reward, and
 * rewards are collected one by one. Further tests measure the row of cards on screen, so that
 * cards are never cut at its ends and the last one can be reached. The digit pictures and the
 * scroll position are computed by static functions, which are tested without opening the form.
 */
#include "Classes/gui/scene/daily/DayRewardForm.h"
#include "Classes/gui/scene/daily/DayRewardItem.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

using SignInJourney = BlankScreenJourney;

TEST_F(SignInJourney, SigningInReadiesTheDayAndEachRewardIsCollectedOnce) {
    ui().showDayRewardForm();
    form<DayRewardForm>();
    wait(1);
    expect(text("2 days"));
    EXPECT_EQ(expect<gui::ScrollView>().itemNum(), static_cast<int>(tables().dayReward().size()));
    shot("calendar");

    tap(picture("login_qiandaoanniu.png"));
    EXPECT_EQ(requests("signIn").size(), 1u);
    expectMessage("login32");
    expect(text("3 days"));
    EXPECT_TRUE(dynamic_cast<gui::Widget&>(*expect(picture("login_qiandaoanniu.png")).node).disabled);

    const int gold = thePlayer().queryInt("money");
    tap(picture("login_lingqu.png"));
    // The reward of day 2 was ready before the sign-in, and signing in adds day 3. The same button
    // picture therefore collects "02" first and "03" next.
    EXPECT_EQ(lastRequest("getSignReward").params.at("signID"), "02");
    expectMessage("quest01");
    tap(picture("login_lingqu.png"));
    EXPECT_EQ(lastRequest("getSignReward").params.at("signID"), "03");
    // Both rewards together bring 30 gold. The amount was read after signing in, so only the
    // collections count.
    EXPECT_EQ(thePlayer().queryInt("money"), gold + 30);
    EXPECT_FALSE(sees(picture("login_lingqu.png")));
    wait(1);
    shot("collected");
}

TEST_F(SignInJourney, TheCalendarShowsWholeCardsAndScrollsToTheRest) {
    ui().showDayRewardForm();
    form<DayRewardForm>();
    wait(1);
    const auto& row = expect<gui::ScrollView>();
    int whole = 0;
    for (const DayRewardItem* card : all<DayRewardItem>()) {
        // The overlap with the row tells how much of a card is visible. Less than 1 unit counts as
        // hidden and all but 1 unit as whole; anything between is a cut card.
        const engine::Rect shown = card->worldBox().intersection(row.worldBox());
        EXPECT_TRUE(shown.size.width < 1 || shown.size.width > card->worldBox().size.width - 1)
            << "a card shows cut at the row's end";
        if (shown.size.width >= 1) ++whole;
    }
    EXPECT_EQ(whole, DayRewardForm::kCellsInView);
}

TEST_F(SignInJourney, TheCalendarNamesEveryDayInTurnAndScrollsToTheLastWhole) {
    ui().showDayRewardForm();
    form<DayRewardForm>();
    wait(1);
    const Json::Value& calendar = tables().dayReward();
    int day = 0;
    // The member names come sorted as strings, so the keys need leading zeros: "2" would come
    // after "10", but "02" comes before it. The day numbers must then run 1, 2, 3 without a gap.
    for (const std::string& key : calendar.getMemberNames())
        EXPECT_EQ(json::asInt(calendar[key], "day"), ++day) << "the card of " << key;

    auto& row = expect<gui::ScrollView>();
    const engine::Rect view = row.worldBox();
    // Drags to the left by the width of the view, which must be enough to bring the end of the row
    // into sight.
    dragBy(ofClass<DayRewardItem>().nth(2), {-view.size.width, 0});
    wait(1);
    shot("calendar-end");
    const engine::Rect last = row.itemAt(row.itemNum() - 1)->worldBox();
    // Both edges of the last card must lie inside the view, with 1 unit of tolerance for rounding.
    EXPECT_GE(last.minX(), view.minX() - 1);
    EXPECT_LE(last.maxX(), view.maxX() + 1);
}

TEST_F(SignInJourney, TheEndOfTheSigningPeriodClosesTheCalendarAfterACollection) {
    ui().showDayRewardForm();
    form<DayRewardForm>();
    // The scripted reply reports with isSignTime 0 that the period is over. The form must then say
    // so and close, although the collection itself succeeded.
    answerNext("getSignReward", R"({"goodsList": [], "signID": "02", "isSignTime": 0})");
    tap(picture("login_lingqu.png"));
    expectMessage("login31");
    expectGone(ofClass<DayRewardForm>());
}

// A result names the picture of one digit. Both 10 and -1 give the picture of 0, so neither leads
// to a file name such as "login_10.png".
TEST(SignInDays, ShowOneOrTwoDigits) {
    EXPECT_EQ(DayRewardItem::getNumFrame(0), "login_0.png");
    EXPECT_EQ(DayRewardItem::getNumFrame(7), "login_7.png");
    EXPECT_EQ(DayRewardItem::getNumFrame(10), "login_0.png");
    EXPECT_EQ(DayRewardItem::getNumFrame(-1), "login_0.png");
}

TEST(SignInScroll, KeepsTheRowFullAndNeverGoesBelowTheFirstCell) {
    // The cases fit a view of four cells. The row starts at the last collected cell but no further
    // than cells - 4: 8 of 10 is held at 6, and 6 of 8 at 4. With 3 cells or none that limit would
    // be negative, and the target stays 0.
    const struct {
        int lastCollected, cells, target;
    } cases[] = {{0, 10, 0}, {3, 10, 3}, {8, 10, 6}, {6, 8, 4}, {2, 3, 0}, {0, 0, 0}};
    for (const auto& each : cases) {
        EXPECT_EQ(DayRewardForm::scrollTarget(each.lastCollected, each.cells), each.target)
            << each.lastCollected << " of " << each.cells;
    }
}

}  // namespace
