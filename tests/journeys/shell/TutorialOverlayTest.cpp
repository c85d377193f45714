#include "Classes/entity/TaskList.h"
#include "Classes/gui/TutorialGuide.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class TutorialOverlayJourney : public BlankScreenJourney {
protected:
    void SetUp() override {
        BlankScreenJourney::SetUp();
        m_group = addGroup(m_ground, {400, 200}, at(480, 320).scaled(1.25f));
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

TEST_F(TutorialOverlayJourney, HandsTouchTheNamedSideAndSwingAwayFromIt) {
    NewbieForm* overlay = m_guide.lift(m_target);
    const Rect box = m_target->boundingBoxToScene();
    for (const auto side : {POINT_LEFT, POINT_RIGHT, POINT_BOTTOM, POINT_TOP}) overlay->addFinger(box, side);
    overlay->addFinger({{900, 80}, {20, 20}}, "Tap here to leave");
    shot("pointers");

    const gui::Widget* hand = overlay->addFinger({{100.6f, 200.4f}, {50, 30}}, POINT_TOP, 110);
    EXPECT_EQ(overlay->getChildByTag(110), hand);
    EXPECT_EQ(hand->getPosition(), (Vec2{125, 230}));
    wait(0.5);
    EXPECT_NEAR(hand->getPositionY(), 230 + 96, 8);
}

TEST_F(TutorialOverlayJourney, WidgetsReturnHoweverTheOverlayGoes) {
    m_guide.point(m_target, POINT_TOP);
    m_guide.point(addButton(m_ground, "all_quxiao.png", at(150, 100)), POINT_TOP);
    EXPECT_EQ(all<NewbieForm>().size(), 1u);
    expectTargetBackHome();

    m_guide.point(m_target, POINT_TOP);
    step();
    m_ground->getRoot()->deleteToForm();
    EXPECT_FALSE(m_guide.isOpen());
    expectTargetBackHome();

    m_guide.openInside(m_ground, 1, 10)->addDragNode(m_target);
    EXPECT_TRUE(takesTouches());
    m_guide.close();
    expectTargetBackHome();
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
}

TEST_F(TutorialOverlayJourney, OnlyASavedStepOutlivesTheSession) {
    tutorial::saveStep(51);
    tutorial::advance();
    EXPECT_EQ(tutorial::step(), 52);
    EXPECT_FALSE(tutorial::isAt(52)) << "a veteran is not in the tutorial";
    settle();

    quit();
    login(As::Veteran);
    EXPECT_EQ(thePlayer().m_taskList->getClientSetNewbieStep(), 51);
}

TEST_F(TutorialOverlayJourney, AWidgetWhoseParentHasGoneGoesWithTheOverlay) {
    const engine::Watch<gui::Widget> target = m_target;
    m_guide.lift(m_target);
    m_group->removeFromParent();
    step();
    m_guide.close();
    EXPECT_EQ(target.get(), nullptr);
}

}  // namespace
