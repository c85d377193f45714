#include "engine/action/Action.h"

#include <algorithm>

#include "engine/base/Console.h"

namespace engine {
namespace {

// Frame times that add up to a duration on paper fall short of it by rounding.
constexpr double kTimeTolerance = 1e-5;

void reportIrreversible() {
    console::error("An action that cannot be undone was asked for its reverse.");
}

}  // namespace

Action* Action::reverse() const {
    reportIrreversible();
    return copy();
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    m_elapsed = 0;
    m_done = false;
}

void IntervalAction::step(float seconds) {
    m_elapsed += seconds;
    m_done = m_elapsed >= m_duration - kTimeTolerance;
    update(m_done ? 1 : static_cast<float>(m_elapsed / m_duration));
}

IntervalAction* IntervalAction::reverse() const {
    reportIrreversible();
    return copy();
}

float IntervalAction::overshoot() const {
    return static_cast<float>(std::max(0.0, m_elapsed - m_duration));
}

}  // namespace engine
