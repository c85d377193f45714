/*
 * Drives TutorialGuide over a blank screen and checks what its overlay does to a widget that it
 * borrows. A lifted widget leaves its parent but must keep its place and size on screen, and must
 * return to the parent unchanged when the overlay goes, whether by close(), by a second point() or
 * with the forms. Other tests follow the hands and bubbles that addFinger() puts beside a target,
 * frame by frame where they move. The last ones cover the saved tutorial step and a target whose
 * parent has gone.
 */
#include "Classes/entity/TaskList.h"
#include "Classes/gui/TutorialGuide.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class TutorialOverlayJourney : public BlankScreenJourney {
protected:
    void SetUp() override {
        BlankScreenJourney::SetUp();
        m_group = addGroup(m_ground, {400, 200}, at(480, 320).scaled(1.25f));
        // The z order, anchor, position and scale given here are the ones that
        // expectTargetBackHome() compares, so change both together. The group is scaled too: the
        // target is drawn at 0.9 * 1.25 = 1.125, which a lift has to preserve outside the group.
        m_target = addButton(m_group, "all_queding.png", at(140, 80).anchor(kBottomLeft).z(7).scaled(0.9f));
    }

    void expectTargetBackHome() {
        EXPECT_EQ(m_target->getParent(), m_group);
        EXPECT_EQ(m_target->getZOrder(), 7);
        EXPECT_EQ(m_target->getPosition(), (Vec2{140, 80}));
        EXPECT_EQ(m_target->getAnchorPoint(), kBottomLeft);
        EXPECT_FLOAT_EQ(m_target->getScaleY(), 0.9f);
    }

    TutorialGuide m_guide;
    gui::Widget* m_group = nullptr;
    gui::Button* m_target = nullptr;
};

TEST_F(TutorialOverlayJourney, OnlyTheLiftedWidgetIsTappableAndItsHandlerPutsItBack) {
    const Rect before = m_target->worldBox();
    // The overlay is closed from inside the lifted widget's own click handler, so the widget must
    // survive being handed back while its click is still handled.
    m_target->bindEvtClick(m_ground, [this] { m_guide.close(); });
    m_guide.point(m_target, POINT_LEFT);
    EXPECT_NEAR(m_target->worldBox().origin.x, before.origin.x, 0.01);
    EXPECT_NEAR(m_target->worldBox().size.height, before.size.height, 0.01);

    EXPECT_FALSE(takesTouches());
    tap(m_target);
    expectGone(ofClass<NewbieForm>());
    expectTargetBackHome();
    EXPECT_TRUE(takesTouches());
}

// The fingertip is the hand's anchor: the middle of its right side, or of its left one when mirrored.
TEST_F(TutorialOverlayJourney, HandsTapIntoTheNamedSideWithoutLeavingIt) {
    NewbieForm* overlay = m_guide.lift(m_target);
    const Rect box = m_target->boundingBoxToScene();
    std::vector<gui::Widget*> hands;
    for (const auto side : {POINT_LEFT, POINT_RIGHT, POINT_BOTTOM, POINT_TOP})
        hands.push_back(overlay->addFinger(box, side));
    overlay->addFinger({{900, 80}, {20, 20}}, "Tap here to leave");
    shot("pointers");

    // Same order as the loop that adds the hands: left, right, bottom, top. The index ties hand,
    // side and inward direction together.
    const Vec2 sides[] = {box.origin + box.size.at(0, 0.5f), box.origin + box.size.at(1, 0.5f),
                          box.origin + box.size.at(0.5f, 0), box.origin + box.size.at(0.5f, 1)};
    const Vec2 inwards[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<float> deepest(hands.size(), 0);
    for (int frame = 0; frame < 60; ++frame) {
        for (std::size_t i = 0; i < hands.size(); ++i) {
            const Vec2 tip = hands[i]->getPosition();
            const Vec2 in = tip - sides[i];
            // The dot product with the inward unit vector is the depth of the tip. On the right
            // side, a tip 5 left of the edge gives (-5, 0) · (-1, 0) = 5; a negative value is
            // outside the target.
            EXPECT_GE(in.x * inwards[i].x + in.y * inwards[i].y, -1) << "hand " << i << " left the edge";
            // Swapping the components leaves the offset along the edge; its sign may flip, which
            // doesn't matter against 0.
            EXPECT_NEAR(in.x * inwards[i].y + in.y * inwards[i].x, 0, 1) << "hand " << i << " slid sideways";
            deepest[i] = std::max(deepest[i], in.x * inwards[i].x + in.y * inwards[i].y);
        }
        step();
    }
    // A short tap, and no deeper than half the target.
    for (std::size_t i = 0; i < hands.size(); ++i) {
        EXPECT_GT(deepest[i], 10) << "hand " << i;
        // Hands 0 and 1 move across the width, the others along the height; the 1 is slack.
        EXPECT_LE(deepest[i],
                  std::min(0.03f * winSize().width, (i < 2 ? box.size.width : box.size.height) / 2) + 1)
            << "hand " << i;
    }

    const gui::Widget* hand = overlay->addFinger({{100.6f, 200.4f}, {50, 30}}, POINT_TOP, 110);
    EXPECT_EQ(overlay->getChildByTag(110), hand);
    // The top middle is (100.6 + 25, 200.4 + 30) = (125.6, 230.4), and the hand stands at whole
    // coordinates with the fraction dropped, not rounded.
    EXPECT_EQ(hand->getPosition(), (Vec2{125, 230}));
    EXPECT_EQ(hand->getRotation(), 90);
    wait(0.5);
    // Half the target's height of 30 limits the tap to 15, reached about half a second in.
    EXPECT_NEAR(hand->getPositionY(), 230 - 15, 2);
}

// A target that still slides into its place takes its hand and its bubble along.
const FontText* wordsOf(const gui::Widget& bubble) {
    // Looks at direct children only and returns the first text, or null if there is none.
    for (const engine::Node* part : bubble.getChildren()) {
        if (const auto* words = dynamic_cast<const FontText*>(part)) return words;
    }
    return nullptr;
}

// A bubble beside a target drawn small is smaller, but its words are as large as in any other: those of the
// boards. Words too long for a small bubble shrink into its body.
TEST_F(TutorialOverlayJourney, ABubblesWordsHaveOneSizeHoweverLargeItsBubbleIs) {
    std::vector<float> heights;
    for (const float fingerScale : {1.0f, 0.7f, 0.5f}) {
        NewbieForm* overlay = m_guide.openInside(m_ground, fingerScale, 50);
        const gui::Widget* bubble = overlay->addFinger({{600, 300}, {40, 40}}, "Take it.", POINT_LEFT);
        const FontText* words = wordsOf(*bubble);
        ASSERT_TRUE(words);
        // Measured as drawn, so the scales of the bubble and its parents count.
        heights.push_back(words->worldBox().size.height);
        const gui::Widget* small =
            overlay->addFinger({{600, 100}, {40, 40}}, "Tap here to close it all.", POINT_LEFT, 0, 0.6f);
        EXPECT_LT(wordsOf(*small)->worldBox().size.width, 0.85f * small->worldBox().size.width);
        shot("bubbles-" + std::to_string(static_cast<int>(fingerScale * 10)));
        m_guide.close();
    }
    for (const float height : heights) EXPECT_NEAR(height, heights.front(), 0.5f);
}

TEST_F(TutorialOverlayJourney, PointersFollowATargetThatIsStillMoving) {
    const Rect start = m_target->boundingBoxToScene();
    // The move starts before the lift, so it has to carry on after the widget changes parents.
    m_target->runAction(act::moveBy(1, {-200, 0}));
    m_guide.point(m_target, POINT_RIGHT);
    const auto* hand = dynamic_cast<gui::Widget*>(expect(picture("quest_hand.png")).node);
    // Outlasts the one-second move: the target rests, but the hand may be at any point of its tap,
    // hence the range for x below.
    wait(1.5);
    const Rect box = m_target->boundingBoxToScene();
    EXPECT_LT(box.origin.x, start.origin.x - 150);
    const Vec2 tip = hand->getPosition();
    // The tap starts a little inside the target's edge as it is drawn, inside its box.
    EXPECT_GE(tip.x, box.maxX() - 34);
    EXPECT_LE(tip.x, box.maxX() + 1);
    EXPECT_NEAR(tip.y, box.centre().y, 1);
    shot("moved-target");
}

TEST_F(TutorialOverlayJourney, WidgetsReturnHoweverTheOverlayGoes) {
    m_guide.point(m_target, POINT_TOP);
    // Pointing at another widget while the overlay is open must send the first one home and leave
    // a single overlay.
    m_guide.point(addButton(m_ground, "all_quxiao.png", at(150, 100)), POINT_TOP);
    EXPECT_EQ(all<NewbieForm>().size(), 1u);
    expectTargetBackHome();

    m_guide.point(m_target, POINT_TOP);
    step();
    // Here the overlay goes without close(), and the guide has to notice it.
    m_ground->getRoot()->deleteToForm();
    EXPECT_FALSE(m_guide.isOpen());
    expectTargetBackHome();

    m_guide.openInside(m_ground, 1, 10)->addDragNode(m_target);
    // Unlike a lift, an overlay opened inside the ground leaves the screen's touches on.
    EXPECT_TRUE(takesTouches());
    m_guide.close();
    expectTargetBackHome();
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
}

TEST_F(TutorialOverlayJourney, OnlyASavedStepOutlivesTheSession) {
    tutorial::saveStep(51);
    // Moves the running session on to 52 without saving it, so the next login reads 51 again.
    tutorial::advance();
    EXPECT_EQ(tutorial::step(), 52);
    EXPECT_FALSE(tutorial::isAt(52)) << "a veteran is not in the tutorial";
    settle();

    quit();
    login(As::Veteran);
    EXPECT_EQ(thePlayer().m_taskList->getClientSetNewbieStep(), 51);
}

TEST_F(TutorialOverlayJourney, AWidgetWhoseParentHasGoneGoesWithTheOverlay) {
    // The watch reads null once the widget is destroyed, whereas m_target would keep its old
    // address.
    const engine::Watch<gui::Widget> target = m_target;
    m_guide.lift(m_target);
    // The target is in the overlay at this point, so it outlives its group until close() finds no
    // parent to return it to.
    m_group->removeFromParent();
    step();
    m_guide.close();
    EXPECT_EQ(target.get(), nullptr);
}

}  // namespace
