// The bases of everything that changes a node over time. Node::runAction() starts one.
#pragma once

#include "engine/base/Object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    // Also restarts an action that has run before. An override calls the base's.
    virtual void start(Node* target) { m_target = target; }
    // Called when the action is done or stopped. An override calls the base's last.
    virtual void stop() { m_target = nullptr; }
    virtual void step(float seconds) = 0;
    virtual bool isDone() const = 0;

    // A new, autoreleased action that does the same. One action runs on one node at a time.
    virtual Action* copy() const = 0;
    // A new, autoreleased action that undoes this one. Those that cannot log an error and give a copy.
    virtual Action* reverse() const;

    // Asks the processor early for the parts that the next step reads besides the action itself.
    virtual void fetchAhead() const {}

    // Null before the start and after the stop, which may come in the middle of a step: a call made by the
    // action can stop it or remove its node. The node stays alive until the step returns.
    Node* getTarget() const { return m_target; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

private:
    friend class ActionRunner;

    Node* m_target = nullptr;
    int m_tag = -1;
    unsigned m_lastTick = 0;
};

// An action of known length. With a duration of zero it is instant: one update(1) in its first tick.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : m_duration(duration > 0 ? duration : 0) {}

    float getDuration() const { return m_duration; }

    void start(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return m_done; }
    IntervalAction* copy() const override = 0;
    IntervalAction* reverse() const override;

    // Shows the state at `progress`, from 0 to 1. The last call has exactly 1.
    virtual void update(float progress) = 0;

    // The part of the last step's time that the action did not need.
    float overshoot() const;

private:
    float m_duration;
    double m_elapsed = 0;
    bool m_done = false;
};

}  // namespace engine
