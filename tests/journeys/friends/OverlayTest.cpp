/*
 * Checks two widgets on a blank screen with forms of the test's own: an overlay that borrows a
 * node from another parent, and a slot that chooses the picture for a treasure piece. The first
 * test follows a button into the overlay and back, the second compares the slot with the treasure
 * table and the player's own treasures.
 */
#include "Classes/entity/Treasure.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/scene/friends/RobAnimateForm.h"
#include "Classes/gui/scene/friends/TreasureBtn.h"
#include "tests/journeys/friends/FriendsJourney.h"

namespace {

TEST_F(FriendsJourney, LiftedWidgetsStayInPlaceAndGoBackWhenTheOverlayCloses) {
    pushBlankScreen();
    auto* ground = openForm<gui::Form>();
    auto* panel = addGroup(ground, {300, 200}, at(200, 200).scaled(1.5f));
    auto* button = addButton(panel, "all_queding.png", at(150, 100).z(3));
    // The panel is scaled by 1.5, so a button 100 wide covers 150 on the form. Its box stays the
    // same under the overlay only if the lift makes up for the scale of the parent it leaves, not
    // just for the position.
    const engine::Rect before = button->worldBox();

    auto* overlay = openForm<RobAnimateForm>();
    overlay->addDragNode(button);
    EXPECT_EQ(button->getParent(), overlay);
    EXPECT_NEAR(button->worldBox().centre().x, before.centre().x, 0.5);
    EXPECT_NEAR(button->worldBox().centre().y, before.centre().y, 0.5);
    EXPECT_NEAR(button->worldBox().size.width, before.size.width, 0.5);
    shot("lifted");

    // The button is used after its overlay is deleted, so it has to be handed back rather than
    // destroyed as a child. Parent, order, local position and scale must all be the old ones.
    gui::Desktop::currentRoot()->deleteForm(overlay);
    EXPECT_EQ(button->getParent(), panel);
    EXPECT_EQ(button->getZOrder(), 3);
    EXPECT_EQ(button->getPosition(), (Vec2{150, 100}));
    EXPECT_FLOAT_EQ(button->getScaleX(), 1);

    // Nothing lifted: nothing to put back.
    gui::Desktop::currentRoot()->deleteForm(openForm<RobAnimateForm>());
    EXPECT_EQ(button->getParent(), panel);
}

TEST_F(FriendsJourney, ATreasureSlotShowsAPieceOnlyOnceItIsFound) {
    const Json::Value& sets = tables().treasure();
    // An empty table has no member names, and front() on an empty list is undefined.
    if (sets.empty()) GTEST_SKIP() << "there is no treasure table";
    const std::string set = sets.getMemberNames().front();
    const std::string piece = sets[set]["extra"].getMemberNames().front();
    const std::string icon = sets[set]["extra"][piece]["iconPath"].asString();

    pushBlankScreen();
    auto* ground = openForm<gui::Form>();
    auto* slot = add<TreasureBtn>(ground, at(300, 300));
    EXPECT_FALSE(slot->treasureImage()->isVisible());
    // This call shows the piece's icon whether or not the player has found it; setTreasureImg
    // below asks the player's treasures first.
    slot->setTreasureImgFrame(piece);
    EXPECT_EQ(slot->treasureImage()->pictureName(), icon);
    shot("treasure-slot");
    const Treasure* found = nullptr;
    for (const auto& each : thePlayer().currentTreasureList().m_treasures) {
        // Keeps the first unfinished set, where pieces may still be missing; an entry without the
        // field counts as unfinished. With no such set the loop over pieces is skipped.
        if (!found && each->queryInt("complete", 0) == 0) found = each.get();
    }
    if (found) {
        const std::string foundSet = found->queryStr("resID");
        for (const std::string& each : sets[foundSet]["extra"].getMemberNames()) {
            slot->setTreasureImg(each);
            EXPECT_EQ(slot->treasureImage()->pictureName(),
                      found->getCount(each) != 0 ? sets[foundSet]["extra"][each]["iconPath"].asString()
                                                 : "showroom_wenhao.png")
                << each;
        }
    }
    // A piece that no set knows gets the same picture as one not yet found.
    slot->setTreasureImg("no-such-piece");
    EXPECT_EQ(slot->treasureImage()->pictureName(), "showroom_wenhao.png");
    slot->setTreasureImg("");
    EXPECT_FALSE(slot->treasureImage()->isVisible());
}

}  // namespace
