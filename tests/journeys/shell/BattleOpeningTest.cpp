/*
 * Opens a ReadyForm over the blank screen and counts in m_starts how often its callback runs. The
 * callback needs two things, the end of the opening animation and a call of setCanRunCallBack(),
 * and the tests bring them about in either order. Others check which form is active while a
 * request is slow or already answered, and how the form fills a wide window.
 */
#include "Classes/entity/Command.h"
#include "Classes/gui/form/ReadyForm.h"
#include "Classes/gui/form/ScreenLoadingForm.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

constexpr double kLongerThanTheAnimation = 2;

class BattleOpeningJourney : public BlankScreenJourney {
protected:
    using BlankScreenJourney::BlankScreenJourney;

    ReadyForm* open() {
        return openForm<ReadyForm>(m_ground, [this] { ++m_starts; });
    }

    int m_starts = 0;
};

// The release comes first here: at 0.9 seconds the animation still holds the callback back, and it
// has run once when the form is gone.
TEST_F(BattleOpeningJourney, ReadyDataWaitsForTheAnimation) {
    open()->setCanRunCallBack();
    wait(0.9);
    shot("opening");
    EXPECT_EQ(m_starts, 0);
    expectGone(ofClass<ReadyForm>());
    EXPECT_EQ(m_starts, 1);
}

TEST_F(BattleOpeningJourney, ASlowRequestBringsTheLockScreenToTheTop) {
    // The reply takes 4 seconds, so it is still outstanding at the check after 2.
    tamper({.command = "vipInfo", .delay = 2 * kLongerThanTheAnimation});
    sendCommand(m_ground, SuccessHandler([](const Json::Value&) {}), "vipInfo");
    ReadyForm* form = open();
    wait(kLongerThanTheAnimation);
    EXPECT_NE(dynamic_cast<ScreenLoadingForm*>(m_ground->getRoot()->getActiveForm()), nullptr);

    expectGone(ofClass<ScreenLoadingForm>());
    EXPECT_EQ(m_starts, 0);
    // With the animation long over, the release runs the callback and closes the form within the
    // call itself.
    form->setCanRunCallBack();
    EXPECT_EQ(m_starts, 1);
    EXPECT_EQ(m_ground->getRoot()->getActiveForm(), m_ground);
}

TEST_F(BattleOpeningJourney, AReturnedRequestLeavesTheScreenUnlocked) {
    thePlayer().sendClientSet("key", "value");
    ReadyForm* form = open();
    wait(kLongerThanTheAnimation);
    EXPECT_EQ(m_ground->getRoot()->getActiveForm(), form);
}

// In a window of another shape the fading strips round the open band keep their height in the boards' scale,
// as the emblem between them does, and still span the window.
class WideBattleOpeningJourney : public BattleOpeningJourney {
protected:
    WideBattleOpeningJourney() : BattleOpeningJourney(inWindow({1920, 1080})) {}
};

TEST_F(WideBattleOpeningJourney, TheFadingStripsGrowWithTheBoards) {
    open();
    wait(0.9);
    shot("wide-opening");
    const auto strips = picture("all_begin_zhong.png").within(ofClass<ReadyForm>()).find();
    // Without this check the loop would pass on an empty list.
    ASSERT_EQ(strips.size(), 2u);
    for (const drive::Sight& strip : strips) {
        EXPECT_NEAR(strip.node->worldBox().size.height, 120 * windowFitScale(), 1);
        EXPECT_GE(strip.box.size.width, winSize().width);
    }
}

}  // namespace
