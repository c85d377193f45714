// Places nodes relative to the window's corners, edges and centre, whatever its size.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// Screens are designed for a window of this size.
inline constexpr float kDesignWidth = 960;
inline constexpr float kDesignHeight = 640;

enum GxAlignment : int {
    ALIGN_BOTTOM_LEFT = 0,
    ALIGN_BOTTOM_CENTER = 1,
    ALIGN_BOTTOM_RIGHT = 2,
    ALIGN_MIDDLE_LEFT = 3,
    ALIGN_CENTER = 4,
    ALIGN_MIDDLE_RIGHT = 5,
    ALIGN_TOP_LEFT = 6,
    ALIGN_TOP_CENTER = 7,
    ALIGN_TOP_RIGHT = 8,
};

// The window's width over the design width, and its height over the design height.
float windowScaleX();
float windowScaleY();

// The point at an offset in design units from an anchor. Both parts of the offset scale with the width.
engine::Vec2 GxGetScreenPoint(float x, float y, GxAlignment alignment);

// Puts the node at that point, scaled by the window's width.
void setRelativePos(engine::Node* node, float x, float y, GxAlignment alignment);
void setRelativePos(engine::Node* node, engine::Vec2 offset, GxAlignment alignment);

// The same, scaled by the window's height.
void setRelativePosY(engine::Node* node, float x, float y, GxAlignment alignment);
void setRelativePosY(engine::Node* node, engine::Vec2 offset, GxAlignment alignment);
