// Where pictures draw, to the pixel: a pointer's tip belongs on what a target shows, not on the empty margins
// of its box, as the sky round a gate's flags or the corners round a round button.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace gui {

/// Whether `node`, or a picture on it, shows an opaque pixel at this point of the window.
bool drawsAt(const engine::Node& node, engine::Vec2 point);

/// Where the picture of `node` itself draws words, as a button whose caption is in its picture, in the
/// window: none where it draws none, and none for a picture cut or stretched into pieces.
std::optional<engine::Rect> wordsDrawnBy(const engine::Node& node);

/// How far from `edge` (in the window) along `inwards` (of length 1) the first point lies at which `node`
/// draws, at most `most`: 0 where it draws at the edge, and 0 where it draws nothing along the way either,
/// as a target without a picture of its own.
float depthToDrawn(const engine::Node& node, engine::Vec2 edge, engine::Vec2 inwards, float most);

/// What of `node`'s box a touch can reach, in the window: a touch finds a widget only inside every widget
/// that holds it, so that the part of a button that stands out of its bar's view, drawn as it is, takes no
/// tap.
engine::Rect reachableBox(const engine::Node& node);

/// Where a pointer's tip that comes in from `edge` along `inwards` rests on `node`: a little inside what it
/// draws there and where a touch reaches it, so that a tap exactly at the tip reaches it however the tip's
/// place is rounded, and never deeper than `most`.
float restingDepth(const engine::Node& node, engine::Vec2 edge, engine::Vec2 inwards, float most);

}  // namespace gui
