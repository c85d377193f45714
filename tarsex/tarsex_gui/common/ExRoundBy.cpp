/*
 * Places the node from the progress alone, so steps of uneven length keep it on the circle and
 * rounding does not build up.
 */
#include "tarsex/tarsex_gui/common/ExRoundBy.h"

#include "engine/scene/Node.h"

namespace gui {

ExRoundBy::ExRoundBy(float duration, engine::Vec2 centre, bool clockwise)
    : IntervalAction(duration), m_centre(centre), m_clockwise(clockwise) {}

ExRoundBy* ExRoundBy::create(float duration, engine::Vec2 centre, bool clockwise) {
    return engine::create<ExRoundBy>(duration, centre, clockwise);
}

void ExRoundBy::start(engine::Node* target) {
    IntervalAction::start(target);
    m_radius = m_centre.distanceTo(target->getPosition());
}

void ExRoundBy::update(float progress) {
    if (!getTarget()) return;
    const float angle = engine::toRadians(progress * (m_clockwise ? 360.0f : -360.0f));
    // Sine goes to x and cosine to y, so angle 0 is straight above the centre. Clockwise at
    // progress 0.25 the angle is 90 degrees and the node is at the centre plus (radius, 0).
    getTarget()->setPosition(m_centre + engine::Vec2{std::sin(angle), std::cos(angle)} * m_radius);
}

ExRoundBy* ExRoundBy::copy() const {
    return create(getDuration(), m_centre, m_clockwise);
}

}  // namespace gui
