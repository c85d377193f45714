/*
 * Checks the tree of nodes: where nodes are placed, in which order they are drawn and touched,
 * when their timers and actions run, and how scenes follow each other. Much of it works through a
 * journal in which a reporter node notes its reactions and its death, so one string proves both
 * number and order. Time passes only when a test steps it, and objects that nothing holds go when
 * the pool is drained.
 */
#include "engine/action/Action.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using SceneTree = EngineTest;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(actual.distanceTo(expected), 1e-3f) << "got " << actual.x << ", " << actual.y;
}

// Writes its life into a journal, and runs `reaction` when touched or timed.
class Reporter : public Layer {
public:
    // The journal is kept by reference and written to even by the destructor, so it must outlive
    // the node.
    Reporter(std::string& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    ~Reporter() override { note("dies"); }

    void note(const std::string& what) { m_journal += m_name + " " + what + ";"; }
    // The reaction may remove the node, and the note after it still uses the node. Whoever calls
    // this has to hold the node until it returns.
    void react() {
        if (reaction) reaction();
        note("reacts");
    }
    bool touchBegan(Touch*) override {
        react();
        return claims;
    }
    void touchEnded(Touch*) override { note("released"); }
    void keyBackClicked() override { react(); }

    std::function<void()> reaction;
    bool claims = true;

private:
    std::string& m_journal;
    std::string m_name;
};

class ReactAfter : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    // A copy takes only the duration; the target is set when the copy is run.
    IntervalAction* copy() const override { return create<ReactAfter>(getDuration()); }
    void update(float progress) override {
        // Compares with exactly 1, which the last update has to deliver. The cast is unchecked, so
        // this action may run on a `Reporter` only.
        if (progress == 1) static_cast<Reporter*>(getTarget())->react();
    }
};

TEST_F(SceneTree, PlacesANodeByAnchorScaleAndClockwiseRotation) {
    auto parent = make<Node>(), child = make<Node>();
    parent->setPosition(100, 100);
    parent->setScaleX(2);
    parent->addChild(child);
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, -1});
    child->setPosition(10, 0);
    // The anchor is at (0.5 * 40, -1 * 20) = (20, -20) and sits on (10, 0), so the lower left
    // corner is at (-10, 20).
    EXPECT_EQ(child->boundingBox(), Rect(-10, 20, 40, 20));
    // The parent doubles x and adds 100 to both: x = 100 + 2 * -10 = 80, and the width becomes 80.
    EXPECT_EQ(child->worldBox(), Rect(80, 120, 80, 20));

    child->setRotation(90);
    // Seen from the anchor the point is (0, 20). A clockwise quarter turn makes it (20, 0), the
    // position (30, 0), and the parent (160, 100).
    expectNear(child->convertToWorldSpace({20, 0}), {160, 100});
    expectNear(child->convertToNodeSpace({160, 100}), {20, 0});

    child->setRotation(0);
    child->setRotationY(180);
    // Half a turn about the y axis mirrors x at the anchor: (-20, 20) becomes (20, 20), then (30,
    // 20), then (160, 120).
    expectNear(child->convertToWorldSpace({0, 0}), {160, 120});
}

TEST_F(SceneTree, KeepsChildrenOfEqualZInTheOrderOfAdding) {
    auto parent = make<Node>();
    int tag = 0;
    for (int z : {1, 0, 1, -1, 0}) parent->addChild(create<Node>(), z, tag++);
    // The order was 3, 1, 4, 0, 2. Moved to z 1, the node goes behind those that are there
    // already, as if newly added.
    parent->getChildByTag(1)->setZOrder(1);
    std::string order;
    for (Node* child : parent->getChildren()) order += std::to_string(child->getTag());
    EXPECT_EQ(order, "34021");
}

TEST_F(SceneTree, TimersAndActionsWaitOutsideTheSceneAndEndWithCleanUp) {
    std::string journal;
    Scene* scene = runScene();
    const auto node = make<Reporter>(journal, "a");
    node->runAction(create<ReactAfter>(1));
    node->schedule(&Reporter::react, 1);
    // Outside a running scene these two seconds must count for nothing.
    step(2);
    scene->addChild(node);
    step(0.5f);
    // With false the action and the timer are kept, each with half of its second gone.
    node->removeFromParent(false);
    step(2);
    EXPECT_EQ(journal, "");

    scene->addChild(node);
    step(0.5f);
    // 0.5 before and 0.5 after the removal make up the one second, so each has fired once.
    EXPECT_EQ(journal, "a reacts;a reacts;");
    EXPECT_EQ(node->runningActionCount(), 0);

    // Without an argument the removal cleans up, so the repeating timer must not come back with
    // the node.
    node->removeFromParent();
    scene->addChild(node);
    step(2);
    EXPECT_EQ(journal, "a reacts;a reacts;");
    node->removeFromParent();
}

TEST_F(SceneTree, SchedulingAgainOnlyChangesTheIntervalAndAHandlerMayUnschedule) {
    std::string journal;
    const auto node = make<Reporter>(journal, "a");
    runScene()->addChild(node);
    node->schedule(&Reporter::react, 5);
    step(0.5f);
    // The half second already waited is kept: after 1.5 more the timer has reached 2 and fired
    // twice. Started afresh it would have fired once.
    node->schedule(&Reporter::react, 1);
    step(1.5f);
    EXPECT_EQ(journal, "a reacts;a reacts;");

    // The handler removes its own timer while it runs, so three seconds bring one more call and
    // not three.
    node->reaction = [&] { node->unschedule(&Reporter::react); };
    director().pause();
    step(3);
    EXPECT_TRUE(node->isScheduled(&Reporter::react));
    director().resume();
    step(3);
    EXPECT_EQ(journal, "a reacts;a reacts;a reacts;");
    node->removeFromParent();
}

TEST_F(SceneTree, ANodeMayDeleteItselfItsParentOrItsSceneInAnyOfItsCallbacks) {
    using Step = std::function<void(Reporter*)>;
    // The ways into a callback: touch, key, action and timer. The last two come due only in a
    // later frame.
    const Step triggers[] = {
        [](Reporter*) {
            tap({5, 5});
        },
        [](Reporter*) { director().input().pressKey(Key::Back); },
        [](Reporter* node) { node->runAction(create<ReactAfter>(0)); },
        [](Reporter* node) { node->scheduleOnce(&Reporter::react, 0); },
    };
    // The scene is replaced rather than removed, and takes the parent and the node with it.
    const Step deletions[] = {
        [](Reporter* node) { node->removeFromParent(); },
        [](Reporter* node) { node->getParent()->removeFromParent(); },
        [](Reporter*) { director().replaceScene(create<Scene>()); },
    };
    for (const Step& trigger : triggers) {
        for (const Step& deletion : deletions) {
            std::string journal;
            Scene* scene = runScene();
            auto* parent = create<Node>();
            scene->addChild(parent);
            auto* node = create<Reporter>(journal, "a");
            node->setTouchEnabled(true);
            node->setKeysEnabled(true);
            node->reaction = [&] { deletion(node); };
            parent->addChild(node);
            // Starts the scene and drains the pool, so that from here the tree alone keeps the
            // node alive.
            step();

            trigger(node);
            step(2 * kFrame);
            // One reaction followed by one death, for all twelve pairs.
            EXPECT_EQ(journal, "a reacts;a dies;");
        }
    }
}

TEST_F(SceneTree, ATouchGoesByPriorityToTheFirstListenerThatClaimsIt) {
    std::string journal;
    Scene* scene = runScene();
    // Added in the reverse of the expected order, so that only the priority can explain the
    // result. The lowest number comes first.
    for (const auto& [name, priority] : {std::pair{"late", 1}, {"claimer", 0}, {"passer", -1}}) {
        auto* node = create<Reporter>(journal, name);
        node->claims = priority >= 0;
        node->setTouchEnabled(true, priority);
        scene->addChild(node);
    }
    tap({5, 5});
    // The passer declines and so hears nothing of the release; the claimer stops the touch before
    // it reaches the last one.
    EXPECT_EQ(journal, "passer reacts;claimer reacts;claimer released;");
    // The nodes write to the journal when they die, so they have to go while it still exists.
    scene->removeAllChildren();
}

TEST_F(SceneTree, APushedOverSceneRestsAndAPoppedOneDiesInTheNextFrame) {
    std::string journal;
    Scene* first = runScene();
    auto* second = create<Scene>();
    second->addChild(create<Reporter>(journal, "b"));
    director().pushScene(second, Transition::crossFade(1));
    step(0.5f);
    // During the fade both scenes are on the screen and both run; the lower one rests only once it
    // is over.
    EXPECT_TRUE(first->isRunning() && second->isRunning());
    step(0.6f);
    EXPECT_FALSE(first->isRunning());

    director().popToRootScene();
    // The popped scene lives on until the next frame, so code inside it can finish after calling
    // this.
    EXPECT_EQ(journal, "");
    step();
    EXPECT_EQ(journal, "b dies;");
    EXPECT_TRUE(first->isRunning());

    // Popping the last scene ends the director.
    director().popScene();
    EXPECT_TRUE(director().hasEnded());
}

// What places itself by the screen once a frame, as the tips do, sees the scene that the frame switched to,
// which is the one drawn, and not the one that has left.
TEST_F(SceneTree, TheLateUpdateRunsOnTheSceneThatTheFrameSwitchedTo) {
    runScene();
    std::vector<const Scene*> seen;
    director().setLateUpdate(Callback<>{[&] { seen.push_back(director().getRunningScene()); }});
    auto* next = create<Scene>();
    director().replaceScene(next);
    step();
    // The callback refers to the local vector, so it is taken out before that goes.
    director().setLateUpdate({});
    EXPECT_EQ(seen, std::vector<const Scene*>{next});
}

TEST_F(SceneTree, APoppedSceneTakesAlongTheUndrawnPicturesThatNothingElseShows) {
    const std::string shared = writeFile("shared.png", ""), own = writeFile("own.png", "");
    // The empty files served to obtain the paths; the real pictures are written over them.
    for (const std::string& path : {shared, own}) Bitmap(4, 4, {255, 0, 0, 255}).savePng(path);
    const auto show = [](Scene* scene, const std::string& path) {
        auto* sprite = create<Sprite>();
        sprite->setImageFile(path);
        scene->addChild(sprite);
        return sprite;
    };
    const Sprite* below = show(runScene(), shared);
    auto* above = create<Scene>();
    show(above, shared);
    show(above, own);
    director().pushScene(above);
    step();
    const int shown = Texture::liveCount();

    director().popScene();
    step();
    // Only the picture that the popped scene alone used is released. The shared one still has a
    // sprite below, and the cache must hand out that same texture instead of loading another.
    EXPECT_EQ(Texture::liveCount(), shown - 1);
    EXPECT_EQ(TextureCache::instance().addImage(shared), below->getTexture());
}

}  // namespace
}  // namespace engine
