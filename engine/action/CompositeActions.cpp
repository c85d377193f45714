// The actions that are made of other actions.
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/action/Actions.h"
#include "engine/action/CopyableAction.h"
#include "engine/base/Prefetch.h"

namespace engine::act {

namespace {

// Durations are summed in floats, so a part counts as over when this little of it is left.
constexpr float kTimeTolerance = 1e-5f;

// A part has no target before its start or after its stop, and a call may already have stopped it,
// so this avoids a second stop().
void stopIfRunning(Action& action) {
    if (action.getTarget()) action.stop();
}

class Delay : public CopyableAction<Delay> {
public:
    using CopyableAction::CopyableAction;

    void update(float) override {}
    IntervalAction* reverse() const override { return copy(); }
};

// Plays each of its parts from a given moment on: the common ground of sequence and spawn.
class Timeline : public IntervalAction {
public:
    // `begin` counts seconds from the start of the timeline. A part is running while `started` is
    // set and `finished` is not.
    struct Cue {
        Ptr<IntervalAction> action;
        float begin = 0;
        bool started = false;
        bool finished = false;

        float end() const { return begin + action->getDuration(); }
    };

    // The cues are ordered by their beginnings.
    explicit Timeline(std::vector<Cue> cues) : IntervalAction(lengthOf(cues)), m_cues(std::move(cues)) {}

    // Parts are started in update(), when their moment comes. The new run number tells an update()
    // still on the stack that its cues were reset.
    void start(Node* target) override {
        IntervalAction::start(target);
        ++m_run;
        for (Cue& cue : m_cues) cue.started = cue.finished = false;
    }

    // Finished parts were already stopped in update(). The running ones are stopped while this
    // action still has its target.
    void stop() override {
        for (Cue& cue : m_cues) {
            if (cue.started && !cue.finished) stopIfRunning(*cue.action);
        }
        IntervalAction::stop();
    }

    // Turns progress into seconds and catches up on what is due. In a sequence of 0.3 s, 1 s and a
    // call, progress 0.5 is 0.65 s: the first part gets its final update(1), the second gets (0.65
    // - 0.3) / 1 = 0.35, and the call, due at 1.3 s, waits.
    void update(float progress) override {
        // Kept from before the loop, since a call can clear getTarget() while the instant parts
        // behind it still have to start on this node.
        Node* const target = getTarget();
        const float now = progress * getDuration();
        const int run = m_run;
        for (Cue& cue : m_cues) {
            if (cue.finished) continue;
            // The cues are in order, so the first that is not due ends the loop. At progress 1 the
            // time is not asked, lest rounding hold a part back.
            if (progress < 1 && cue.begin > now + kTimeTolerance) return;
            const bool stoppedByCall = !getTarget();
            if (stoppedByCall && cue.action->getDuration() > 0) return;

            if (!std::exchange(cue.started, true)) cue.action->start(target);
            // A part of zero length that got this far is over at once, so the division below never
            // sees its duration.
            const bool over = progress == 1 || cue.end() <= now + kTimeTolerance;
            cue.action->update(over ? 1 : std::max(now - cue.begin, 0.0f) / cue.action->getDuration());
            if (run != m_run) return;  // a call has started this action afresh
            if (over) {
                // Stopping it now lets a later cue start the same action again.
                cue.finished = true;
                stopIfRunning(*cue.action);
            }
        }
    }

    IntervalAction* copy() const override {
        std::vector<Cue> cues;
        for (const Cue& cue : m_cues) cues.push_back({cue.action->copy(), cue.begin});
        auto* twin = create<Timeline>(std::move(cues));
        twin->setTag(getTag());
        return twin;
    }

    // A part begins as long after the start as it used to end before the finish: 0.3 s and 1 s in
    // a row come back at 1.3 - 0.3 = 1 and 1.3 - 1.3 = 0.
    IntervalAction* reverse() const override {
        std::vector<Cue> cues;
        for (auto cue = m_cues.rbegin(); cue != m_cues.rend(); ++cue) {
            cues.push_back({cue->action->reverse(), getDuration() - cue->end()});
        }
        // Parts of a spawn with unequal lengths come out unordered. Stability keeps instant parts
        // that share a moment in their reversed order.
        std::ranges::stable_sort(cues, {}, &Cue::begin);
        return create<Timeline>(std::move(cues));
    }

private:
    // Runs for the base's initializer, before the cues are moved into the member. Without cues the
    // length is 0, which makes the action instant.
    static float lengthOf(const std::vector<Cue>& cues) {
        float length = 0;
        for (const Cue& cue : cues) length = std::max(length, cue.end());
        return length;
    }

    std::vector<Cue> m_cues;
    int m_run = 0;
};

// Plays another action over a duration of its own, with the progress bent by a curve.
class Paced : public IntervalAction {
public:
    using Curve = std::function<float(float)>;

    Paced(IntervalAction* inner, float seconds, Curve curve)
        : IntervalAction(seconds), m_inner(inner), m_curve(std::move(curve)) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        m_inner->start(target);
    }

    void stop() override {
        stopIfRunning(*m_inner);
        IntervalAction::stop();
    }

    // The inner action is updated but never stepped, so its own clock plays no part. The end
    // bypasses the curve because actions test for exactly 1.
    void update(float progress) override { m_inner->update(progress == 1 ? 1 : m_curve(progress)); }

    IntervalAction* copy() const override {
        auto* twin = create<Paced>(m_inner->copy(), getDuration(), m_curve);
        twin->setTag(getTag());
        return twin;
    }

    IntervalAction* reverse() const override {
        // With a curve of t squared, 0.25 gives 1 - 0.75 * 0.75 = 0.4375, the state that the
        // forward action shows at 0.75.
        const auto mirrored = [curve = m_curve](float progress) { return 1 - curve(1 - progress); };
        return create<Paced>(m_inner->reverse(), getDuration(), mirrored);
    }

    void fetchAhead() const override { prefetch(m_inner.get()); }

private:
    Ptr<IntervalAction> m_inner;
    Curve m_curve;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(IntervalAction* inner) : m_inner(inner) {}

    void start(Node* target) override {
        Action::start(target);
        m_inner->start(target);
    }

    void stop() override {
        stopIfRunning(*m_inner);
        Action::stop();
    }

    // Spare time goes into the next round to keep the pace: a step of 1 s through an action of 0.3
    // s completes three rounds and leaves the fourth at 0.1 s.
    void step(float seconds) override {
        m_inner->step(seconds);
        while (getTarget() && m_inner->isDone()) {
            const float spare = m_inner->overshoot();
            m_inner->stop();
            m_inner->start(getTarget());
            // An action without length is done after any step and uses up no time, so the loop
            // would not end.
            if (m_inner->getDuration() < kTimeTolerance) return;  // once a tick
            m_inner->step(spare);
        }
    }

    bool isDone() const override { return false; }

    void fetchAhead() const override { prefetch(m_inner.get()); }

    Action* copy() const override {
        Action* twin = repeatForever(m_inner->copy());
        twin->setTag(getTag());
        return twin;
    }

    Action* reverse() const override { return repeatForever(m_inner->reverse()); }

private:
    Ptr<IntervalAction> m_inner;
};

// A fall onto 1 and three rebounds, each half as long as the arc before.
float bounce(float progress) {
    // The fall takes 1 and the rebounds 1, 0.5 and 0.25.
    constexpr float kLengthInFalls = 2.75f;
    float time = progress * kLengthInFalls;  // counted from the top of the present arc
    float halfArc = 1;
    while (time > halfArc && halfArc > 0.125f) {
        // From the top of one arc to the next is half of this arc plus half of the following one,
        // which is half as long.
        time -= halfArc * 1.5f;
        halfArc /= 2;
    }
    // A parabola that meets 1 at both ends of the arc. Progress 0.5 is time 1.375, or -0.125 in an
    // arc with half-length 0.5: 1 - 0.25 + 0.015625 = 0.765625.
    return 1 - halfArc * halfArc + time * time;
}

}  // namespace

IntervalAction* delay(float seconds) {
    return create<Delay>(seconds);
}

IntervalAction* sequence(const std::vector<IntervalAction*>& steps) {
    std::vector<Timeline::Cue> cues;
    for (IntervalAction* step : steps) {
        if (step) cues.push_back({step, cues.empty() ? 0 : cues.back().end()});
    }
    return create<Timeline>(std::move(cues));
}

IntervalAction* spawn(const std::vector<IntervalAction*>& parts) {
    std::vector<Timeline::Cue> cues;
    for (IntervalAction* part : parts) {
        if (part) cues.push_back({part});
    }
    return create<Timeline>(std::move(cues));
}

IntervalAction* thereAndBack(IntervalAction* action) {
    return action ? sequence(action, action->reverse()) : nullptr;
}

// The one action fills all the cues uncopied, as each round stops it before the next starts it. A
// count below 1 gives an empty, instant sequence.
IntervalAction* repeat(IntervalAction* action, int times) {
    return action ? sequence(std::vector(std::max(times, 0), action)) : nullptr;
}

Action* repeatForever(IntervalAction* action) {
    return action ? create<RepeatForever>(action) : nullptr;
}

IntervalAction* stretch(IntervalAction* action, float factor) {
    return action ? create<Paced>(action, action->getDuration() * factor, std::identity()) : nullptr;
}

IntervalAction* easeIn(IntervalAction* action, float rate) {
    const auto curve = [rate](float progress) { return std::pow(progress, rate); };
    return action ? create<Paced>(action, action->getDuration(), curve) : nullptr;
}

IntervalAction* easeBounce(IntervalAction* action) {
    return action ? create<Paced>(action, action->getDuration(), bounce) : nullptr;
}

}  // namespace engine::act
