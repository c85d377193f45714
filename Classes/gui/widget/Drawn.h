// Where pictures draw, to the pixel: a pointer's tip belongs on what a target shows, not on the empty margins
// of its box, as the sky round a gate's flags or the corners round a round button.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace gui {

/// Whether `node`, or a picture on it, shows an opaque pixel at this point of the window.
bool drawsAt(const engine::Node& node, engine::Vec2 point);

/// How far from `edge` (in the window) along `inwards` (of length 1) the first point lies at which `node`
/// draws, at most `most`: 0 where it draws at the edge, and 0 where it draws nothing along the way either,
/// as a target without a picture of its own.
float depthToDrawn(const engine::Node& node, engine::Vec2 edge, engine::Vec2 inwards, float most);

}  // namespace gui
