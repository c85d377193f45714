// What a form shows across the window's lower part, where tips stand, that the tips raised over it must
// leave readable: a card's rows, a description.
#pragma once

#include "engine/base/Geometry.h"

class KeepsTipsClear {
public:
    /// In the scene's points; an empty box while there is nothing to keep clear. Tips stand above it.
    virtual engine::Rect tipsStandAbove() const = 0;

protected:
    ~KeepsTipsClear() = default;
};
