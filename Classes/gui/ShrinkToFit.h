// Keeps a name of any length inside the room that a layout gives it.
#pragma once

#include "engine/scene/Node.h"

class FontText;
namespace gui {
class Widget;
}

/// Scales the node down to `width`, or back to its own size when that fits.
inline void shrinkToFit(engine::Node* node, float width) {
    node->setScale(node->getWidth() > width ? width / node->getWidth() : 1);
}

/// For a label with the height of two lines: a name that would have to shrink much to fit on one line is
/// broken at the space nearest its middle, so that it keeps a size that reads, and is scaled down only as far
/// as the room still asks.
void fitOnTwoLines(FontText* label, engine::Size room);

// What a name plate shows beyond its name at each end, where its shade fades out.
inline constexpr float kNamePlateMargin = 18;

/// Stretches a name plate sideways, never below its drawn width, so that the text on it fits with `margin` to
/// spare at each end. The text keeps its own size.
void widenToText(gui::Widget* plate, const engine::Node* text, float margin = kNamePlateMargin);
