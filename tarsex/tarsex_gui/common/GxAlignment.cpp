#include "tarsex/tarsex_gui/common/GxAlignment.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/Build.h"

using engine::Size;
using engine::Vec2;

namespace {

// A board is a full-window one when it is no more than this short of the design's window at any edge.
constexpr float kFullWindowShortfall = 24;
// Marks the wood that widens a full-window board.
constexpr int kWindowCoverTag = 0x5769;

// A full-window board leaves bands of the window beside it or below it where the window's shape is not the
// design's. More of it behind it reaches to the window's edges, so that nothing under its form shows there: a
// panel of pieces grows more of its pieces, a picture shows again larger. The board may rest at the top or in
// the middle, so a panel reaches that far both up and down.
void coverWindowAround(gui::Widget& board) {
    board.removeChildByTag(kWindowCoverTag);
    const Size size = board.getContentSize();
    if (size.width < kDesignWidth - 2 * kFullWindowShortfall ||
        size.height < kDesignHeight - 2 * kFullWindowShortfall) {
        return;
    }
    // In the board's own units. A window of the design's shape shows the board as it was drawn.
    const Size window = engine::winSize() * (1 / board.getScale());
    if (window.width < kDesignWidth + 1 && window.height < kDesignHeight + 1) return;
    const float side = std::max(0.0f, std::ceil((window.width - size.width) / 2));
    const float band = std::max(0.0f, std::ceil(window.height - size.height));
    if (side == 0 && band == 0) return;

    gui::Widget* more = nullptr;
    if (dynamic_cast<gui::SpliceImage*>(&board)) {
        // One more unit, so that no seam of the window shows beside it.
        more = gui::addPanel(&board, board.pictureName(), gui::kAllPieces,
                             {size.width + 2 * side + 2, size.height + 2 * band + 2},
                             gui::at(-side - 1, -band - 1).anchor(gui::kBottomLeft).z(-1));
    } else if (dynamic_cast<gui::Image*>(&board) && board.getDisplayFrame()) {
        const float grown =
            std::max((size.width + 2 * side + 2) / size.width, (size.height + 2 * band + 2) / size.height);
        more =
            gui::add<gui::Image>(&board, gui::centreOf(&board).scaled(grown).z(-1), board.getDisplayFrame());
    }
    if (!more) return;
    more->setTag(kWindowCoverTag);
    more->touchable = false;
}

}  // namespace

float windowScaleX() {
    return engine::winSize().width / kDesignWidth;
}

float windowScaleY() {
    return engine::winSize().height / kDesignHeight;
}

float windowFitScale() {
    return std::min(windowScaleX(), windowScaleY());
}

Vec2 GxGetScreenPoint(float x, float y, GxAlignment alignment) {
    const int column = alignment % 3;
    const int row = alignment / 3;
    return engine::winSize().at(0.5f * column, 0.5f * row) + Vec2{x, y} * windowFitScale();
}

void setRelativePos(engine::Node* node, float x, float y, GxAlignment alignment) {
    const engine::Size size = node->getContentSize();
    const bool backdrop = size.width >= kDesignWidth && size.height >= kDesignHeight;
    node->setScale(backdrop ? std::max(windowScaleX(), windowScaleY()) : windowFitScale());
    node->setPosition(GxGetScreenPoint(x, y, alignment));
}

void setRelativePos(engine::Node* node, Vec2 offset, GxAlignment alignment) {
    setRelativePos(node, offset.x, offset.y, alignment);
}

void setRelativePosY(engine::Node* node, float x, float y, GxAlignment alignment) {
    node->setScale(windowFitScale());
    node->setPosition(GxGetScreenPoint(x, y, alignment));
    if (auto* board = dynamic_cast<gui::Widget*>(node)) coverWindowAround(*board);
}

void setRelativePosY(engine::Node* node, Vec2 offset, GxAlignment alignment) {
    setRelativePosY(node, offset.x, offset.y, alignment);
}
