// Keeps a name of any length inside the room that a layout gives it.
#pragma once

#include "engine/scene/Node.h"

class FontText;

/// Scales the node down to `width`, or back to its own size when that fits.
inline void shrinkToFit(engine::Node* node, float width) {
    node->setScale(node->getWidth() > width ? width / node->getWidth() : 1);
}

/// For a label with the height of two lines: a name that would have to shrink much to fit on one line is
/// broken at the space nearest its middle, so that it keeps a size that reads, and is scaled down only as far
/// as the room still asks.
void fitOnTwoLines(FontText* label, engine::Size room);
