/*
 * Sends touches through the gui and checks which widget answers them. A test builds widgets on
 * m_form and drives them with input(), tap() or drag(), while the handlers made by record() note
 * their names in order. takeEvents() hands these names over and starts afresh, so a later check
 * sees just what came after the previous one. Scroller plays the parent that competes with the
 * buttons on it for the touch.
 */
#include "tarsex/tarsex_gui/controls/ClickableWidget.h"
#include "tarsex/tarsex_gui/controls/Label.h"
#include "tarsex/tarsex_gui/controls/SimpleBtn.h"
#include "tests/tarsex/gui/GuiTest.h"

using namespace gui;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kMiddle{480, 320};

// Takes the capture at its first move, as the scrolling views do.
class Scroller : public Widget {
public:
    explicit Scroller(Root* root) : Widget(root) {
        moveReceiver = true;
        setContentSize({400, 400});
    }

    void onTouchFirstMoved(engine::Touch*) override {
        ++firstMoves;
        capture();
    }
    void onTouchMoved(engine::Touch*) override { ++moves; }

    int firstMoves = 0;
    int moves = 0;
};

class TouchTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        addFrame("button.png", 100, 100);
    }

    Button* addRecordingButton(Widget* parent, const Placement& placement, const std::string& name) {
        return addButton(parent, "button.png", placement, this, record(name));
    }
};

TEST_F(TouchTest, AButtonGrowsAndDarkensWhilePressedAndClicksOnlyWhenReleasedOverIt) {
    Button* button = addRecordingButton(m_form, at(kMiddle).scaled(0.5f), "click");
    Image* badge = addImage(button, "button.png");
    FontText* caption = addText(button, "OK", "white_1");
    const engine::Color3 captionColor = caption->getColor();

    // The press takes the scale from 0.5 to 0.7 and darkens the button and the picture on it,
    // while the caption keeps its own colour.
    input().touchDown(kMiddle);
    EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
    EXPECT_EQ(button->getColor(), kPressedTint);
    EXPECT_EQ(badge->getColor(), kPressedTint);
    EXPECT_EQ(caption->getColor(), captionColor);

    // A 100-point button at scale 0.7 reaches 35 points to each side, so this release is well
    // outside it.
    input().touchUp(kMiddle + Vec2{200, 0});
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    EXPECT_EQ(badge->getColor(), kNormalTint);
    EXPECT_THAT(takeEvents(), IsEmpty());

    tap(kMiddle);
    EXPECT_THAT(takeEvents(), ElementsAre("click"));
    EXPECT_FALSE(m_root->getMsgDispatcher()->isCaped(nullptr));
}

TEST_F(TouchTest, AShadedButtonIsHalfDarkWhilePressedEvenAfterAFade) {
    Button* button = addButton(m_form, "button.png", at(kMiddle));
    button->m_bShadeMode = true;
    tap(kMiddle);
    button->setOpacity(255);

    input().touchDown(kMiddle);
    // The tint stays normal in shade mode, so the press shows in the drawn pixel alone: white
    // falls from 255 to 127.
    EXPECT_EQ(button->getColor(), kNormalTint);
    EXPECT_TRUE(looksLike(pixelAt(screenshot(), kMiddle), {127, 127, 127}));
    input().touchCancel();
    EXPECT_TRUE(looksLike(pixelAt(screenshot(), kMiddle), engine::kWhite));
}

TEST_F(TouchTest, ADisabledButtonShowsItsOtherPictureAndLetsTouchesThrough) {
    addRecordingButton(m_form, at(kMiddle), "below");
    auto* button = add<Button>(m_form, at(kMiddle), "button.png", addFrame("off.png", 100, 100));
    button->bindEvtClick(this, record("above"));

    button->setEnable(false);
    EXPECT_EQ(button->pictureName(), "off.png");
    // With a second picture, disabling swaps the picture and leaves this flag unset. The next tap
    // reaches the button below.
    EXPECT_FALSE(button->disabled);
    tap(kMiddle);
    button->setEnable(true);
    EXPECT_EQ(button->pictureName(), "button.png");
    tap(kMiddle);
    EXPECT_THAT(takeEvents(), ElementsAre("below", "above"));
}

TEST_F(TouchTest, AMoveReceiverTakesTheTouchFromAButtonAtFifteenPoints) {
    auto* scroller = add<Scroller>(m_form, at(kMiddle));
    Button* button = addRecordingButton(scroller, centreOf(scroller), "click");

    input().touchDown(kMiddle);
    input().touchMove(kMiddle + Vec2{14, 0});
    EXPECT_EQ(scroller->moves, 0);
    EXPECT_EQ(button->getColor(), kPressedTint);

    // 9 across and 12 up make a straight distance of 15, though neither axis alone gets there.
    input().touchMove(kMiddle + Vec2{9, 12});
    // Coming back to the start does not return the touch to the button. This move and the one that
    // took the capture make the two moves counted.
    input().touchMove(kMiddle);
    EXPECT_EQ(button->getColor(), kNormalTint);
    EXPECT_EQ(scroller->firstMoves, 1);
    EXPECT_EQ(scroller->moves, 2);
    input().touchUp(kMiddle);
    EXPECT_THAT(takeEvents(), IsEmpty());

    drag(kMiddle, kMiddle + Vec2{12, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("click"));
}

TEST_F(TouchTest, AClickAreaStillClicksAfterLosingTheCapture) {
    Widget* list = addGroup(m_form, {400, 400}, at(kMiddle));
    list->moveReceiver = true;
    auto* area = add<ClickableWidget>(list, centreOf(list));
    area->setContentSize({100, 100});
    area->bindEvtClick(this, record("click"));

    // 30 points pass the threshold but end inside the area, which reaches 50 points from its
    // centre. A Button would not click here.
    drag(kMiddle, kMiddle + Vec2{30, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("click"));
}

TEST_F(TouchTest, PicturesCaptureTheirTouchAndTextsDoNot) {
    addImage(m_form, "button.png", at(100, 100))->onClick(this, record("picture"));
    add<Label>(m_form, at(300, 100), "Label")->bindEvtClick(this, record("label"));
    add<SimpleBtn>(m_form, at(500, 100), utils::getSpriteFrame("button.png"), "Go")
        ->bindEvtClick(this, record("captioned"));

    // Both drags end 300 points away, outside the widget. The picture still clicks because it
    // holds the touch; the label stays silent until it is tapped.
    drag({100, 100}, {100, 400});
    drag({300, 100}, {300, 400});
    tap({300, 100});
    tap({500, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("picture", "label", "captioned"));
}

TEST_F(TouchTest, OnlyWhatIsShownTouchableAndInsideItsParentIsReached) {
    Widget* group = addGroup(m_form, {200, 200}, at(kMiddle));
    // Centred on the group's right edge, the button spans 50 to 150 points right of kMiddle, while
    // the group ends at 100. A tap at 120 hits the part outside the group, one at 80 the part
    // inside.
    addRecordingButton(group, at(200, 100), "button");
    const Vec2 inside = kMiddle + Vec2{80, 0};

    tap(kMiddle + Vec2{120, 0});
    group->touchable = false;
    tap(inside);
    group->touchable = true;
    group->setVisible(false);
    tap(inside);
    group->setVisible(true);
    EXPECT_THAT(takeEvents(), IsEmpty());

    // A form on top keeps touches from the one below even with its own touch switched off, until
    // it is hidden.
    Form* cover = m_root->createForm<Form>();
    tap(inside);
    cover->m_bTouchEnabled = false;
    tap(inside);
    EXPECT_THAT(takeEvents(), IsEmpty());

    cover->hide();
    tap(inside);
    EXPECT_THAT(takeEvents(), ElementsAre("button"));
}

TEST_F(TouchTest, ACancelReachesTheMoveReceiverAndTheCaptureHolderOnceEach) {
    auto* scroller = add<Scroller>(m_form, at(kMiddle));
    Button* button = addRecordingButton(scroller, centreOf(scroller), "click");
    scroller->bindEvtTouchCancelled(this, record("scroller"));
    button->bindEvtTouchCancelled(this, record("button"));

    input().touchDown(kMiddle);
    input().touchCancel();
    EXPECT_THAT(takeEvents(), ElementsAre("scroller", "button"));
    EXPECT_FLOAT_EQ(button->getScale(), 1);

    input().touchDown(kMiddle);
    // The scroller is now receiver and capture holder at once, and must hear the cancel a single
    // time. The button hears nothing, not even when it loses the capture.
    input().touchMove(kMiddle + Vec2{30, 0});
    input().touchCancel();
    EXPECT_THAT(takeEvents(), ElementsAre("scroller"));
}

TEST_F(TouchTest, AWidgetMayGoWhileTheFingerIsOnIt) {
    auto* scroller = add<Scroller>(m_form, at(kMiddle));
    addRecordingButton(scroller, centreOf(scroller), "click");
    step();

    input().touchDown(kMiddle);
    // Removed between down and move, so the later events meet a pressed button and a receiver that
    // have left the tree.
    scroller->removeFromParent();
    input().touchMove(kMiddle + Vec2{30, 0});
    input().touchUp(kMiddle);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(TouchTest, ADragEndsAtItsSourceAndDropsOnTheTargetUnderTheFinger) {
    Image* source = addImage(m_form, "button.png", at(100, 100));
    Image* target = addImage(m_form, "button.png", at(400, 100));
    source->dragSource = true;
    target->dropTarget = true;
    std::vector<Widget*> endTargets;
    source->bindEvtDragStart(this, record("start"));
    source->bindEvtDragEnd(this, record("end"));
    source->bindEvtDragEnd(this,
                           [&](BaseObject*, const DragUIEventArg& arg) { endTargets.push_back(arg.target); });
    target->bindEvtDrop(this, record("drop"));

    drag({100, 100}, {400, 100});
    // At 250 the finger is between the source, which ends at 150, and the target, which begins at
    // 350, so the end event carries a null target.
    drag({100, 100}, {250, 100});
    input().touchDown({100, 100});
    input().touchMove({101, 100});
    input().touchMove({400, 100});
    // During the drag the active form is one that follows the finger. It must be gone afterwards,
    // leaving m_form alone.
    EXPECT_EQ(m_root->getActiveForm()->getPosition(), Vec2(400, 100));
    // A cancel over the target ends the drag without a drop and with a null target.
    input().touchCancel();

    EXPECT_THAT(takeEvents(), ElementsAre("start", "end", "drop", "start", "end", "start", "end"));
    EXPECT_THAT(endTargets, ElementsAre(target, nullptr, nullptr));
    EXPECT_THAT(m_root->forms(), ElementsAre(m_form));
}

}  // namespace
