// Runs the frames: keeps the stack of scenes, advances timers and actions, and draws.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/action/ActionRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

namespace engine {

class Bitmap;
class RenderTexture;

// The most that one frame advances the actions and the transitions: after a stall, an animation goes on from
// where it was rather than jump to its end.
inline constexpr float kLongestAnimationStep = 0.1f;

class Director {
public:
    static Director& instance();

    // One point is one pixel of the drawing surface. 960 x 640 until the host says otherwise.
    void setWinSize(Size size) { m_winSize = size; }
    Size getWinSize() const { return m_winSize; }

    Scheduler& scheduler() { return m_scheduler; }
    ActionRunner& actions() { return m_actions; }
    Input& input() { return m_input; }

    // The stack changes at once. The scenes exit and enter, and those taken off are released, in the next
    // frame, so a handler may pop or replace its own scene. Popping the last scene ends the director.
    void runWithScene(Scene* scene) { pushScene(scene); }
    void pushScene(Scene* scene, Transition transition = {});
    void replaceScene(Scene* scene, Transition transition = {});
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return m_running; }
    bool isInTransition() const { return m_leaving != nullptr; }

    // A node that runs, and is drawn above every scene, until it is replaced.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return m_overlay; }
    // Runs once a frame after its actions and timers and a switch of scenes, for what places itself by what
    // they have laid out.
    void setLateUpdate(Callback<> handler) { m_lateUpdate = std::move(handler); }

    // While paused, frames are drawn but no timer or action advances.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    // While stopped there are no frames at all, and the time away is not made up for.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    // Asks the host to shut down.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    // Releases every scene, timer, listener and cached resource, and returns to the state at start-up.
    void reset();

    // A whole frame by the engine's clock. False when nothing was drawn because the director is stopped.
    bool runFrame();
    // The two halves of a frame, for those who step time themselves and draw only now and then.
    void update(float seconds) { advance(seconds, seconds); }
    void draw();
    // Draws and returns the picture.
    Bitmap screenshot();

private:
    Director();

    void advance(float seconds, float animationSeconds);
    void retireTopScene();
    void switchScenes();
    void dismiss(Ptr<Scene> scene);
    void finishTransition();
    void drawScenes();
    void drawTransition();

    Size m_winSize{960, 640};
    Scheduler m_scheduler;
    ActionRunner m_actions;
    Input m_input;

    std::vector<Ptr<Scene>> m_stack;
    std::vector<Ptr<Scene>> m_retired;
    Ptr<Scene> m_running;
    Ptr<Scene> m_leaving;      // the scene that a transition starts from
    bool m_sceneGone = false;  // so the textures that only it held can go too
    Ptr<Node> m_overlay;
    Callback<> m_lateUpdate;

    Transition m_nextTransition;
    Transition m_transition;
    float m_transitionElapsed = 0;
    Ptr<RenderTexture> m_fadingPicture;

    std::optional<double> m_lastFrameTime;
    std::uint64_t m_framesDrawn = 0;
    bool m_paused = false;
    bool m_animating = true;
    bool m_ended = false;
};

inline Size winSize() {
    return Director::instance().getWinSize();
}

}  // namespace engine
