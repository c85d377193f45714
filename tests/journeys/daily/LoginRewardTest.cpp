/*
 * Plays the login reward: after the login, notices lie over nine cards, of which the player may
 * turn three. The fixture lands in the harbour without closing what opens there, so a test that
 * wants the cards must first close the notices. Each turn is checked by its request, the flips
 * left and the cards kept in the player's login reward. Reopening the form and logging in again
 * must both bring the turned cards back.
 */
#include "Classes/entity/LoginReward.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/scene/daily/LoginRewardForm.h"
#include "Classes/gui/scene/daily/LoginRewardItem.h"
#include "Classes/gui/scene/daily/SystemSetMent.h"
#include "server/model/Ledger.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

class DailyJourney : public HomeJourney {
protected:
    /// Logs in to the harbour and leaves open what opens there by itself.
    void land() {
        beginLogin(As::Veteran);
        form<HomeForm>();
        // The notices and the cards open by themselves after the harbour is there, so they are
        // given a moment.
        wait(1);
    }
};

// Positions count from 0, and the same number is sent as "pos": the card at index 4 asks for "4".
drive::Target card(int pos) {
    return ofClass<LoginRewardItem>().nth(pos);
}

TEST_F(DailyJourney, TheNoticesLieOverTheCardsAndShowTheTitleThatIsTapped) {
    land();
    form<SystemSetMent>();
    form<LoginRewardForm>();
    expect(text("The Moon Festival has begun"));
    EXPECT_TRUE(sees(picture("friend_new.png")));
    shot("notices");

    tap(text("Maintenance"));
    expect(text("Maintenance on Thursday"));
    EXPECT_FALSE(sees(text("The Moon Festival has begun")));
    // The list marks exactly the tapped title: the third entry takes the selected picture and the
    // first one loses it.
    EXPECT_EQ(all<PushProject>()[2]->pictureName(), "quest_xuanzhong.png");
    EXPECT_EQ(all<PushProject>()[0]->pictureName(), "quest_weixuanzhong.png");

    tap(picture("all_guanbianniu.png").within(ofClass<SystemSetMent>()));
    expectGone(ofClass<SystemSetMent>());
    expect(textKey("login24"));
    shot("cards");
}

TEST_F(DailyJourney, TheLastFlipShowsWhatTheOtherCardsHeldAndTheWonOnesStayFaceUp) {
    land();
    tap(picture("all_guanbianniu.png").within(ofClass<SystemSetMent>()));
    form<LoginRewardForm>();
    expect(text("3").within(ofClass<LoginRewardForm>()));

    tap(card(4));
    EXPECT_EQ(lastRequest("getFReward").params.at("pos"), "4");
    // Lets the turning card finish before the flips left are read.
    wait(1.2);
    expect(text("2").within(ofClass<LoginRewardForm>()));
    EXPECT_EQ(thePlayer().queryInt("lastFCount"), 2);
    shot("one-turned");

    // A touch that ends off the card still turns it.
    drag(card(8), card(5));
    // The card where the touch began is the one that counts, so 8 is sent and not 5.
    EXPECT_EQ(lastRequest("getFReward").params.at("pos"), "8");
    // One flip is still left here, so closing asks first. Cancelling keeps the form open for the
    // last flip.
    tap(picture("login_cha.png"));
    expectMessage("login19");
    tap(picture("all_quxiao.png"));
    form<LoginRewardForm>();

    // The third and last flip. Afterwards the other cards are shown too, which takes longer than a
    // single turn.
    tap(card(0));
    EXPECT_EQ(requests("getFReward").size(), 3u);
    wait(2.5);
    EXPECT_EQ(sees(picture("login_mengban.png")), true);
    EXPECT_EQ(all<LoginRewardItem>().size(), 9u);
    shot("all-turned");

    tap(card(1));
    // With no flip left, a tap on another card sends nothing, and closing no longer asks.
    EXPECT_EQ(requests("getFReward").size(), 3u);
    tap(picture("login_cha.png"));
    expectGone(ofClass<LoginRewardForm>());

    ASSERT_EQ(thePlayer().m_loginReward->m_cards.size(), 3u);
    ui().createLoginRewardForm();
    form<LoginRewardForm>();
    wait(0.5);
    EXPECT_FALSE(sees(picture("login_mengban.png")));
    shot("reopened");
    tap(card(2));
    // A reopened form must also remember that the flips are used up.
    EXPECT_EQ(requests("getFReward").size(), 3u);
}

TEST_F(DailyJourney, ClosingWithFlipsLeftAsksFirstAndTheCardsComeBackAfterLoggingIn) {
    land();
    tap(picture("all_guanbianniu.png").within(ofClass<SystemSetMent>()));
    tap(card(3));
    wait(1.2);
    tap(picture("login_cha.png"));
    expectMessage("login19");
    confirm();
    expectGone(ofClass<LoginRewardForm>());

    quit();
    land();
    form<LoginRewardForm>();
    // The new login brings back the one card turned before, with its position, and the two flips
    // still left.
    ASSERT_EQ(thePlayer().m_loginReward->m_cards.size(), 1u);
    EXPECT_EQ(thePlayer().m_loginReward->m_cards.front().pos, 3);
    EXPECT_EQ(thePlayer().queryInt("lastFCount"), 2);
}

TEST_F(DailyJourney, AFullBagTurnsNoCard) {
    land();
    tap(picture("all_guanbianniu.png").within(ofClass<SystemSetMent>()));
    // Setting the limit to the number of places in use leaves no room at all. The client refuses
    // before it asks the server, so no flip is lost.
    thePlayer().m_warehouse->setMaxCount(thePlayer().m_warehouse->getUseCount());
    tap(card(6));
    EXPECT_TRUE(requests("getFReward").empty());
    expectMessage("login20");
}

// Qualities 1 to 5 run from D up to S. The neighbours on both sides, 0 and 6, give an empty text.
TEST(LoginRewardGrades, FollowTheQuality) {
    const std::pair<int, const char*> grades[] = {{0, ""},  {1, "D"}, {2, "C"}, {3, "B"},
                                                  {4, "A"}, {5, "S"}, {6, ""}};
    for (const auto& [quality, letter] : grades)
        EXPECT_EQ(LoginRewardForm::getLevel(quality), letter) << quality;
}

}  // namespace
