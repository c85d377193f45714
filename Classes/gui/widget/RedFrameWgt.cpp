/*
 * Covers the window with four gradient strips, one along each edge, that fade from opaque red to
 * fully transparent towards the middle.
 */
#include "Classes/gui/widget/RedFrameWgt.h"

#include "Classes/gui/Screen.h"

namespace gui {
namespace {

// In design points: the glow grows with the window as what it frames does.
constexpr float kDepth = 50;

}  // namespace

bool RedFrameWgt::init() {
    setContentSize(winSize());
    place(this, centreOf(this));

    const auto [width, height] = getContentSize();
    const float depth = kDepth * windowFitScale();
    // Each entry holds a strip's box, measured from the lower left, and the direction of its fade.
    // The strips run the full length of their edges, so they overlap in the corners.
    const std::pair<Rect, Vec2> edges[] = {
        {{0, 0, depth, height}, {1, 0}},
        {{width - depth, 0, depth, height}, {-1, 0}},
        {{0, height - depth, width, depth}, {0, -1}},
        {{0, 0, width, depth}, {0, 1}},
    };
    for (const auto& [box, inward] : edges) {
        auto* glow = engine::create<engine::GradientLayer>(withAlpha(engine::kRed, 255),
                                                           withAlpha(engine::kRed, 0), inward);
        glow->setContentSize(box.size);
        attach(this, glow, at(box.origin));
    }
    return true;
}

}  // namespace gui
