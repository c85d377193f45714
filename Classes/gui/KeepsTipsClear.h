// What a form shows across the window's lower part, where tips stand, that the tips raised over it must
// leave readable: a card's rows, a description. A form that leaves no band across the window clear names a
// column of its own instead, low in which the tips stand as narrow as it. Lists' rows, boxes and a story
// dialogue that speaks are kept clear on every form without it.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

class KeepsTipsClear {
public:
    /// In the scene's points; an empty box while there is nothing to keep clear. Tips stand above it.
    virtual engine::Rect tipsStandAbove() const = 0;
    /// In the scene's points; an empty box where the tips stand across the window.
    virtual engine::Rect tipsStandIn() const { return {}; }
    /// In the scene's points: a row that the tips stand above or below, as they do a list's rows, as a bar
    /// over what is not the form's own or a row of controls over an empty list.
    virtual engine::Rect tipsStandOffRow() const { return {}; }
    /// In the scene's points: the labels that name what the form shows, as the buildings of a harbour, or a
    /// box that tells of what was chosen, as a shop's item with its Buy button. The
    /// tips cover none of them, also where no line is clear of all else. A board's title bar is kept clear
    /// without it.
    virtual std::vector<engine::Rect> namesShown() const { return {}; }

protected:
    ~KeepsTipsClear() = default;
};
