/*
 * Places the shipyard's bottom bar and figurehead widget alone on an otherwise blank screen and
 * checks their state after taps and setter calls. In the bar, a tap moves the current tab, its
 * height and its colour together, and runs the handler bound to that tab if there is one.
 */
#include "Classes/gui/scene/shipyard/BottomBar.h"
#include "Classes/gui/scene/shipyard/HipItem.h"
#include "Classes/gui/scene/shipyard/ShipHeadWidget.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

using ShipWidgetsJourney = BlankScreenJourney;

TEST_F(ShipWidgetsJourney, TheBottomBarRaisesThePressedTabAndFiresItsEventEachTime) {
    auto* bar = add<BottomBar>(m_ground, at(480, 60), "shipyard_chuanwudilan.png");
    ASSERT_TRUE(bar);
    int equipTaps = 0;
    int looksTaps = 0;
    bar->bindEvtTab(BottomBar::EQUIP, this, [&] { ++equipTaps; });
    bar->bindEvtTab(BottomBar::SHIP_AVATAR, this, [&] { ++looksTaps; });
    HipItem* equip = bar->tab(BottomBar::EQUIP);
    HipItem* looks = bar->tab(BottomBar::SHIP_AVATAR);
    // Taken before the first tap, because both height checks count from the resting place: a
    // raised tab stands 10 points above it.
    const float lowered = equip->getPositionY();

    tap(equip);
    wait(0.3);
    EXPECT_EQ(bar->currentItem(), equip);
    EXPECT_FLOAT_EQ(equip->getPositionY(), lowered + 10);
    EXPECT_EQ(equip->getColor().r, 255);

    tap(looks);
    wait(0.3);
    EXPECT_EQ(bar->currentItem(), looks);
    EXPECT_FLOAT_EQ(equip->getPositionY(), lowered);
    EXPECT_EQ(equip->getColor().r, 166);
    shot("bottom-bar");

    // The current tab only fires again; a tab without a handler only moves.
    tap(looks);
    wait(0.3);
    EXPECT_FLOAT_EQ(looks->getPositionY(), lowered + 10);
    // Equip was tapped once and looks twice, the second time while already current, hence 1 and 2.
    EXPECT_EQ(std::pair(equipTaps, looksTaps), std::pair(1, 2));
    tap(bar->tab(BottomBar::TRANSFORM));
    wait(0.3);
    EXPECT_EQ(bar->currentItem(), bar->tab(BottomBar::TRANSFORM));
}

TEST_F(ShipWidgetsJourney, AFigureheadPositionIsAPlainPositionThatLocks) {
    auto* head = add<ShipHeadWidget>(m_ground, at(480, 320), 12);
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->isLocked());
    head->setLock(true);
    // Moving a locked widget to another position must leave the lock in place.
    head->setPos(13);
    EXPECT_TRUE(head->isLocked());
    EXPECT_EQ(head->getPos(), 13);
    expect(picture("ship_shouxiang.png"));
    expect(picture("inventory_lock.png"));
    head->setLock(false);
    expectGone(picture("inventory_lock.png"));
}

}  // namespace
