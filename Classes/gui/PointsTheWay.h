// A widget that shows the way by a pointer that bounces at what it points at, as a screen's own hand or the
// marker of a map's checkpoint: the tips keep clear of the whole of its bounce, as of a lesson's hands.
#pragma once

#include "engine/base/Geometry.h"

class PointsTheWay {
public:
    /// In the window: what the pointer covers all along its bounce, the same wherever along it it stands
    /// now; an empty box while it does not show.
    virtual engine::Rect sweptBox() const = 0;

protected:
    ~PointsTheWay() = default;
};
