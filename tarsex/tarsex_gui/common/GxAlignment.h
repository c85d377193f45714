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

// The smaller of the two: what a screen designed for 960 x 640 is scaled by to lie whole inside the window.
// On a window narrower than the design it is the width's factor, on a wider one the height's.
float windowFitScale();

// The point at an offset in design units from an anchor. Both parts of the offset scale with
// windowFitScale(), as the nodes placed there do, so that what is laid out from one anchor keeps its shape.
engine::Vec2 GxGetScreenPoint(float x, float y, GxAlignment alignment);

// Puts the node at that point, scaled to fit the window. A backdrop, a node at least as large as the design
// window, grows by the larger factor instead, so that it covers the window and is cut at two of its sides.
void setRelativePos(engine::Node* node, float x, float y, GxAlignment alignment);
void setRelativePos(engine::Node* node, engine::Vec2 offset, GxAlignment alignment);

// The same for a board, whatever its size: it is always scaled to fit, so that all of it is seen. A panel of
// pieces as large as the design's window is widened behind with more of its pieces to the window's edges.
void setRelativePosY(engine::Node* node, float x, float y, GxAlignment alignment);
void setRelativePosY(engine::Node* node, engine::Vec2 offset, GxAlignment alignment);

namespace gui {
class Widget;
}

// Widens a placed bar of the design window's width to the window's sides: the column of its picture that lies
// `column` points from its left is drawn out beside it, behind it. A window no wider than the bar adds
// nothing.
void widenToWindow(gui::Widget& bar, float column);
