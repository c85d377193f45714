// Keeps a name of any length inside the room that a layout gives it.
#pragma once

#include "engine/scene/Node.h"

/// Scales the node down to `width`, or back to its own size when that fits.
inline void shrinkToFit(engine::Node* node, float width) {
    node->setScale(node->getWidth() > width ? width / node->getWidth() : 1);
}
