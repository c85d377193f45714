/*
 * Runs actions on sprites in a live scene and compares the nodes' state after ticks of chosen
 * length. Time moves only when a test calls tick, so each expected value can be worked out from
 * the seconds passed so far. Steps that leave no trace on a node write into a diary instead, whose
 * text shows which calls ran, how often and in what order.
 */
#include "engine/action/Actions.h"

#include <gmock/gmock.h>

#include "engine/scene/Animation.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// The target for act::call: its methods take no argument, the calling node, or the node and a
// bound number, so that each form of callback leaves its mark in one string.
class Diary : public Node {
public:
    void note(const std::string& entry) { text += entry; }
    void noteTag(Node* node) { text += std::to_string(node->getTag()); }
    void noteBoth(Node* node, int number) { text += std::to_string(node->getTag() + number); }

    IntervalAction* writes(const char* entry) { return act::call(this, &Diary::note, entry); }

    std::string text;
};

// The scene owns the sprites, so the raw pointers hold only while a sprite stays in the tree; the
// diary is outside the tree and lives by the fixture's Ptr.
class ActionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        sprite = addSprite();
    }

    Sprite* addSprite() {
        // The 7 is the tag that Diary::noteTag and noteBoth write down.
        auto* added = create<Sprite>();
        scene->addChild(added, 0, 7);
        return added;
    }

    // One tick of exactly that length.
    static void tick(float seconds) { director().update(seconds); }

    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
    Ptr<Diary> diary = make<Diary>();
};

// Every row starts from x 10, scale 2, rotation 180 and opacity 100, and lasts one second in all.
// Some worked halves: jumpBy is at -50 / 2 + 80 = 55, the top of its arc; easeIn at rate 2 has
// gone 0.5 * 0.5 of 100, so 10 + 25 = 35; rotateTo -170 takes 180 as -180 and turns 10 degrees,
// not 350.
TEST_F(ActionsTest, EachRunsFromThePresentStateToItsGoal) {
    using Read = float (*)(Node*);
    const Read x = [](Node* n) { return n->getPositionX(); };
    const Read y = [](Node* n) { return n->getPositionY(); };
    const Read scaleY = [](Node* n) { return n->getScaleY(); };
    const Read rotation = [](Node* n) { return n->getRotation(); };
    const Read opacity = [](Node* n) -> float { return n->getOpacity(); };
    // In a spawn the shorter action is filled up with waiting time after it. Reversing puts that
    // wait first, so in "spawn reversed" x is still 10 at half time and moves by -2 in the last
    // quarter.
    const struct {
        const char* name;
        Ptr<IntervalAction> action;
        Read read;
        float halfway, end;
    } cases[] = {
        {"moveTo", act::moveTo(1, {30, 0}), x, 20, 30},
        {"moveBy", act::moveBy(1, {30, 0}), x, 25, 40},
        {"moveBy reversed", act::moveBy(1, {30, 0})->reverse(), x, -5, -20},
        {"jumpBy", act::jumpBy(1, {0, -50}, 80, 1), y, 55, -50},
        {"scaleTo", act::scaleTo(1, 9, 4), scaleY, 3, 4},
        {"scaleBy reversed", act::scaleBy(1, 2)->reverse(), scaleY, 1.5f, 1},
        {"rotateTo half a turn", act::rotateTo(1, 0), rotation, 90, 0},
        {"rotateTo the short way", act::rotateTo(1, -170), rotation, -175, -170},
        {"rotateBy", act::rotateBy(1, 360), rotation, 360, 540},
        {"orbit", act::orbit(1, 270, 90), [](Node* n) { return n->getRotationY(); }, 315, 360},
        {"fadeIn", act::fadeIn(1), opacity, 128, 255},
        {"fadeIn reversed", act::fadeIn(1)->reverse(), opacity, 128, 0},
        {"fadeTo", act::fadeTo(1, 200), opacity, 150, 200},
        {"tintTo", act::tintTo(1, {0, 55, 0}), [](Node* n) -> float { return n->getColor().g; }, 155, 55},
        {"easeIn", act::easeIn(act::moveBy(1, {100, 0}), 2), x, 35, 110},
        {"easeBounce", act::easeBounce(act::moveBy(1, {64, 0})), x, 59, 74},
        {"stretch", act::stretch(act::moveBy(4, {30, 0}), 0.25f), x, 25, 40},
        {"repeat", act::repeat(act::moveBy(0.1f, {1, 0}), 10), x, 15, 20},
        {"thereAndBack", act::thereAndBack(act::moveBy(0.5f, {30, 0})), x, 40, 10},
        {"moves add up", act::spawn(act::moveBy(1, {30, 0}), act::moveBy(0.25f, {2, 0})), x, 27, 42},
        {"spawn reversed", act::spawn(act::delay(1), act::moveBy(0.25f, {2, 0}))->reverse(), x, 10, 8},
    };
    for (const auto& [name, action, read, halfway, end] : cases) {
        SCOPED_TRACE(name);
        Sprite* node = addSprite();
        node->setPosition(10, 0);
        node->setScale(2);
        node->setRotation(180);
        node->setOpacity(100);
        // A copy is run, which leaves the table's own action out of the node's hands.
        node->runAction(action->copy());
        tick(0.5f);
        EXPECT_NEAR(read(node), halfway, 1e-3);
        tick(0.5f);
        EXPECT_NEAR(read(node), end, 1e-3);
        // An action that has reached its end must also leave the node, not just stop changing it.
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

// The zero tick runs through all steps that take no time, a moveTo of length 0 included, and the
// nullptr among the steps is passed over. The tick of 9 seconds then has to finish the two
// remaining rounds, "c" once for each, before the tag 7 and the sum 7 + 2 = 9 are written.
TEST_F(ActionsTest, ALongTickSkipsNoStepAndRepeatsNone) {
    sprite->runAction(act::sequence(diary->writes("a"), act::moveTo(0, {5, 5}), diary->writes("b"), nullptr,
                                    act::repeat(act::sequence(act::delay(0.1f), diary->writes("c")), 3),
                                    act::call(diary.get(), &Diary::noteTag),
                                    act::call(diary.get(), &Diary::noteBoth, 2)));
    tick(0);
    EXPECT_EQ(diary->text, "ab");
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 5));
    tick(0.1f);
    EXPECT_EQ(diary->text, "abc");
    tick(9);
    EXPECT_EQ(diary->text, "abccc79");
}

// The time left over at the end of a round goes into the next one: 4 * 0.7 = 2.8 seconds at 10
// points a second give 28. A round that takes no time would never use up a tick, so it runs once
// per tick, hence four "x".
TEST_F(ActionsTest, RepeatingForeverKeepsItsPeriodAndNeverSpins) {
    sprite->runAction(act::repeatForever(act::moveBy(0.3f, {3, 0})));
    sprite->runAction(act::repeatForever(diary->writes("x")));
    for (int i = 0; i < 4; ++i) tick(0.7f);
    EXPECT_NEAR(sprite->getPositionX(), 28, 0.01);
    EXPECT_EQ(diary->text, "xxxx");
}

// The removal does not cut off the instant step after it, so "now" is written; the delay is where
// the sequence ends. The second tick would write "later", or "now" again, if the action had
// outlived its node.
TEST_F(ActionsTest, RemovingTheNodeEndsItsSequenceAfterTheInstantSteps) {
    const Watch<Sprite> watched(sprite);
    tick(0);  // the scene is now its only owner
    sprite->runAction(act::repeatForever(act::sequence(
        act::easeIn(act::removeSelf(), 2), diary->writes("now"), act::delay(0.1f), diary->writes("later"))));
    tick(1);
    tick(1);
    EXPECT_EQ(diary->text, "now");
    EXPECT_FALSE(watched);
}

TEST_F(ActionsTest, ACallHoldsALivingObjectAndSkipsADeadOne) {
    std::string seen;
    // A plain pointer, so that it does not keep the diary alive once the fixture's Ptr is reset.
    Diary* const doomed = diary;
    // Reads the text after letting go of the last outside reference, which works only because the
    // running call holds its object. That hold ends with the call, so the second call finds the
    // object gone and is skipped; the last one has no object and still runs.
    const auto dropDiary = [&] {
        diary.reset();
        seen += doomed->text;
    };
    diary->text = "alive";
    sprite->runAction(act::sequence(act::call(doomed, dropDiary), act::call(doomed, dropDiary),
                                    act::call(Callback<>([&] { seen += "!"; }))));
    tick(0);
    EXPECT_EQ(seen, "alive!");
}

TEST_F(ActionsTest, AnInterruptedBlinkLeavesTheNodeVisible) {
    // Two blinks in one second take 0.5 each, hidden for the first half and shown for the second:
    // 0.3 falls in the shown part, 0.6 is 0.1 into the next blink and hidden. Stopping there must
    // bring the node back.
    sprite->runAction(act::sequence(act::blink(1, 2), act::delay(1)));
    tick(0.3f);
    EXPECT_TRUE(sprite->isVisible());
    tick(0.3f);
    EXPECT_FALSE(sprite->isVisible());
    sprite->stopAllActions();
    EXPECT_TRUE(sprite->isVisible());
}

TEST_F(ActionsTest, AnimateShowsEachFrameInTurnAndKeepsTheLast) {
    const auto animation = make<Animation>(0.1f);
    for (int width : {1, 2, 3}) animation->addFrame(create<SpriteFrame>(create<Texture>(Bitmap(width, 1))));
    // The flip and the animation without frames take no time, so the first tick already shows a
    // frame of the second animation.
    sprite->runAction(
        act::sequence(act::flipX(true), act::animate(create<Animation>()), act::animate(animation)));

    std::vector<float> widths;
    // The ticks add up to 0.05, 0.15, 0.25 and 5.25 seconds, which fall in the first, second and
    // third frame and far past the end.
    for (float seconds : {0.05f, 0.1f, 0.1f, 5.0f}) {
        tick(seconds);
        widths.push_back(sprite->getWidth());
    }
    EXPECT_THAT(widths, testing::ElementsAre(1, 2, 3, 3));
    EXPECT_TRUE(sprite->isFlipX());
}

TEST_F(ActionsTest, ProgressFillsABar) {
    auto* bar = create<ProgressNode>(create<Sprite>());
    scene->addChild(bar);
    bar->runAction(act::progressFromTo(0.8f, 20, 100));
    tick(0.2f);
    // A quarter of 0.8 seconds has passed: 20 + 80 / 4 = 40.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 40);
}

}  // namespace
}  // namespace engine
