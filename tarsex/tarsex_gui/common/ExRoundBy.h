// An action that takes its node once round a centre, starting straight above it.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace gui {

// The radius is the node's distance from the centre when the action starts.
class ExRoundBy : public engine::IntervalAction {
public:
    ExRoundBy(float duration, engine::Vec2 centre, bool clockwise);

    // Autoreleased.
    static ExRoundBy* create(float duration, engine::Vec2 centre, bool clockwise);

    void start(engine::Node* target) override;
    void update(float progress) override;
    ExRoundBy* copy() const override;

private:
    engine::Vec2 m_centre;
    float m_radius = 0;
    bool m_clockwise;
};

}  // namespace gui
