// The actions that change how a node looks over time.
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/action/Tween.h"
#include "engine/scene/Animation.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/Sprite.h"

namespace engine::act {

namespace {

constexpr float kOpaque = 255;

// Clamps before the cast, as a float outside the range of the target type has no defined result
// there. Halves round up: 127.5 becomes 128.
std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, kOpaque)));
}

struct Opacity {
    static float get(const Node& node) { return node.getOpacity(); }
    static void set(Node& node, float opacity) { node.setOpacity(toChannel(opacity)); }
};

// On a node that is not a ProgressNode it reads 0 and sets nothing.
struct Percentage {
    static float get(const Node& node) {
        const auto* bar = dynamic_cast<const ProgressNode*>(&node);
        return bar ? bar->getPercentage() : 0;
    }
    static void set(Node& node, float percentage) {
        if (auto* bar = dynamic_cast<ProgressNode*>(&node)) bar->setPercentage(percentage);
    }
};

class TintTo : public CopyableAction<TintTo> {
public:
    TintTo(float seconds, Color3 color) : CopyableAction(seconds), m_to(color) {}

    void start(Node* target) override {
        CopyableAction::start(target);
        // Read at the start and not at creation, so that in a sequence the tint sets out from the
        // color that earlier parts left.
        m_from = target->getColor();
    }

    void update(float progress) override {
        // Mixes from the starting color rather than the present one, so rounding does not add up
        // over the frames.
        const auto mix = [progress](float from, float to) { return toChannel(lerp(from, to, progress)); };
        getTarget()->setColor({mix(m_from.r, m_to.r), mix(m_from.g, m_to.g), mix(m_from.b, m_to.b)});
    }

private:
    Color3 m_from;
    Color3 m_to;
};

class Blink : public CopyableAction<Blink> {
public:
    Blink(float seconds, int times) : CopyableAction(seconds), m_times(static_cast<float>(times)) {}

    void start(Node* target) override {
        CopyableAction::start(target);
        m_wasVisible = target->isVisible();
    }

    // The action may be stopped while the node is hidden, so the old visibility is put back before
    // the base clears the target.
    void stop() override {
        if (getTarget()) getTarget()->setVisible(m_wasVisible);
        CopyableAction::stop();
    }

    void update(float progress) override {
        // Each blink is hidden for its first half and visible for its second: with 2 times,
        // progress 0.1 gives 0.2, hidden, and 0.3 gives 0.6, visible. The end is a case of its own
        // because it would come out as 0, hidden.
        getTarget()->setVisible(progress == 1 ? m_wasVisible : std::fmod(progress * m_times, 1.0f) > 0.5f);
    }

    IntervalAction* reverse() const override { return copy(); }

private:
    float m_times;
    bool m_wasVisible = true;
};

class Animate : public CopyableAction<Animate> {
public:
    // Reads the duration from the animation at once, so the pointer must not be null; animate()
    // sees to that.
    Animate(Animation* animation, bool backwards)
        : CopyableAction(animation->getDuration()), m_animation(animation), m_backwards(backwards) {}

    void start(Node* target) override {
        CopyableAction::start(target);
        m_sprite = dynamic_cast<Sprite*>(target);
        // Makes the first update of a new run set its frame, even if the last run ended on the
        // same one.
        m_shown = kNone;
    }

    void update(float progress) override {
        const auto& frames = m_animation->getFrames();
        const int count = static_cast<int>(frames.size());
        // Of 4 frames, progress 0.5 gives frame 2, and progress 1 gives 4, cut to 3. With no
        // frames this is -1, which equals m_shown, so the next line returns before anything is
        // indexed.
        const int due = std::min(static_cast<int>(progress * static_cast<float>(count)), count - 1);
        if (!m_sprite || due == m_shown) return;
        m_shown = due;
        m_sprite->setDisplayFrame(frames[m_backwards ? count - 1 - due : due]);
    }

    IntervalAction* reverse() const override { return create<Animate>(m_animation, !m_backwards); }

private:
    static constexpr int kNone = -1;  // also the frame that is due in an empty animation

    Ptr<Animation> m_animation;
    bool m_backwards;
    Sprite* m_sprite = nullptr;
    int m_shown = kNone;
};

}  // namespace

// Both ends are fixed rather than read from the node, so a node at half opacity jumps to 0 first.
IntervalAction* fadeIn(float seconds) {
    return create<TweenFromTo<Opacity>>(seconds, 0.0f, kOpaque);
}

IntervalAction* fadeOut(float seconds) {
    return create<TweenFromTo<Opacity>>(seconds, kOpaque, 0.0f);
}

IntervalAction* fadeTo(float seconds, std::uint8_t opacity) {
    return create<TweenTo<Opacity>>(seconds, opacity);
}

IntervalAction* tintTo(float seconds, Color3 color) {
    return create<TintTo>(seconds, color);
}

IntervalAction* blink(float seconds, int times) {
    return create<Blink>(seconds, times);
}

IntervalAction* animate(Animation* animation) {
    return animation ? create<Animate>(animation, false) : nullptr;
}

IntervalAction* progressFromTo(float seconds, float from, float to) {
    return create<TweenFromTo<Percentage>>(seconds, from, to);
}

}  // namespace engine::act
