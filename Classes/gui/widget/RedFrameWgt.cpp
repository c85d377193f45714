#include "Classes/gui/widget/RedFrameWgt.h"

#include "Classes/gui/Screen.h"

namespace gui {
namespace {

constexpr float kDepth = 50;

}  // namespace

bool RedFrameWgt::init() {
    setContentSize(winSize());
    place(this, centreOf(this));

    const auto [width, height] = getContentSize();
    const std::pair<Rect, Vec2> edges[] = {
        {{0, 0, kDepth, height}, {1, 0}},
        {{width - kDepth, 0, kDepth, height}, {-1, 0}},
        {{0, height - kDepth, width, kDepth}, {0, -1}},
        {{0, 0, width, kDepth}, {0, 1}},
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
