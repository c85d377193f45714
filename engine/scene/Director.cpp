#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Animation.h"

namespace engine {
namespace {

constexpr Color4 kBackground{0, 0, 0, 255};

// After a slow frame, such as one that built a screen, animations go on where they were instead of
// skipping ahead. Timers get the true time.

// Every two seconds of frames, the pictures that the frame did not draw may leave the card.
constexpr std::uint64_t kFramesBetweenTextureReleases = 120;

std::uint8_t alphaOf(float fraction) {
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.0f, 1.0f) * 255);
}

}  // namespace

Director::Director() = default;

Director& Director::instance() {
    // Never destroyed: nodes held by other statics may outlive any order of destruction.
    static auto* director = new Director;
    return *director;
}

// Scenes

void Director::pushScene(Scene* scene, Transition transition) {
    m_stack.emplace_back(scene);
    m_nextTransition = transition;
}

void Director::replaceScene(Scene* scene, Transition transition) {
    retireTopScene();
    pushScene(scene, transition);
}

void Director::popScene() {
    retireTopScene();
    if (m_stack.empty()) end();
}

void Director::popToRootScene() {
    while (m_stack.size() > 1) retireTopScene();
}

void Director::retireTopScene() {
    if (m_stack.empty()) return;
    m_retired.push_back(std::move(m_stack.back()));
    m_stack.pop_back();
    m_nextTransition = {};
}

void Director::switchScenes() {
    const Ptr<Scene> next = m_stack.empty() ? nullptr : m_stack.back();
    std::vector<Ptr<Scene>> retired = std::exchange(m_retired, {});
    if (next == m_running) return;

    finishTransition();
    m_input.touchCancel();
    Ptr<Scene> previous = std::exchange(m_running, next);
    const Transition transition = std::exchange(m_nextTransition, {});
    if (previous && transition.seconds > 0) {
        m_leaving = std::move(previous);
        m_transition = transition;
        m_transitionElapsed = 0;
        m_input.setEnabled(false);
    }
    // What goes is destroyed before the next scene enters, so that its destructors cannot undo that.
    m_sceneGone = m_sceneGone || previous || !retired.empty();
    dismiss(std::move(previous));
    for (Ptr<Scene>& scene : retired) scene.reset();
    if (next) next->enter();
}

void Director::dismiss(Ptr<Scene> scene) {
    if (!scene) return;
    scene->exit();
    if (std::ranges::find(m_stack, scene.get(), &Ptr<Scene>::get) == m_stack.end()) scene->cleanup();
}

void Director::finishTransition() {
    m_input.setEnabled(true);
    m_fadingPicture.reset();
    m_sceneGone = m_sceneGone || m_leaving;
    dismiss(std::exchange(m_leaving, nullptr));
}

void Director::setOverlay(Node* overlay) {
    if (overlay == m_overlay) return;
    if (const Ptr<Node> previous = std::exchange(m_overlay, overlay)) {
        previous->exit();
        previous->cleanup();
    }
    if (overlay) overlay->enter();
}

// Frames

void Director::startAnimation() {
    m_animating = true;
    m_lastFrameTime.reset();
}

bool Director::runFrame() {
    if (!m_animating) return false;
    const double now = Clock::now();
    const auto seconds = static_cast<float>(now - m_lastFrameTime.value_or(now));
    m_lastFrameTime = now;
    advance(seconds, std::min(seconds, kLongestAnimationStep));
    draw();
    return true;
}

void Director::advance(float seconds, float animationSeconds) {
    if (!m_animating) return;
    if (!m_paused) {
        m_actions.tick(animationSeconds);
        m_scheduler.tick(seconds);
        m_transitionElapsed += animationSeconds;
        if (m_leaving && m_transitionElapsed >= m_transition.seconds) finishTransition();
    }
    AutoreleasePool::drain();
    switchScenes();
    AutoreleasePool::drain();
    // After the switch, so that what places itself by the others does so on the screen that is drawn.
    if (!m_paused && m_lateUpdate) m_lateUpdate();
    // A screen that has gone takes along the pictures that nothing else shows.
    if (std::exchange(m_sceneGone, false)) TextureCache::instance().removeUnused();
}

void Director::draw() {
    const std::uint64_t drawsBefore = Texture::drawsSoFar();
    Renderer::instance().drawPass(0, m_winSize, kBackground, [this] { drawScenes(); });
    if (++m_framesDrawn % kFramesBetweenTextureReleases == 0)
        TextureCache::instance().releaseIdle(drawsBefore);
}

Bitmap Director::screenshot() {
    return make<RenderTexture>(m_winSize)->captureBitmap([this] { drawScenes(); }, kBackground);
}

void Director::drawScenes() {
    if (m_leaving) {
        drawTransition();
    } else if (m_running) {
        m_running->visit();
    }
    if (m_overlay) m_overlay->visit();
}

void Director::drawTransition() {
    Renderer& renderer = Renderer::instance();
    const Rect window{{}, m_winSize};
    const float progress = m_transitionElapsed / m_transition.seconds;

    if (m_transition.kind == Transition::Kind::Fade) {
        (progress < 0.5f ? m_leaving : m_running)->visit();
        renderer.fillRect(window, withAlpha(kBlack, alphaOf(1 - std::abs(2 * progress - 1))));
        return;
    }
    if (!m_fadingPicture) m_fadingPicture = make<RenderTexture>(m_winSize);
    m_fadingPicture->capture([this] { m_running->visit(); }, kBackground);
    m_leaving->visit();
    const Color4 veil = withAlpha(kWhite, alphaOf(progress)).premultiplied();
    renderer.drawQuad(m_fadingPicture->quadOf(window, veil), {m_fadingPicture->getTexture()});
}

void Director::reset() {
    // A destructor may put another scene on the stack.
    do {
        while (!m_stack.empty()) retireTopScene();
        switchScenes();
        setOverlay(nullptr);
        AutoreleasePool::drain();
    } while (!m_stack.empty() || !m_retired.empty());

    m_scheduler.clear();
    m_input.clear();
    AutoreleasePool::drain();
    AnimationCache::instance().clear();
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
    startAnimation();
    m_paused = false;
    m_ended = false;
}

}  // namespace engine
