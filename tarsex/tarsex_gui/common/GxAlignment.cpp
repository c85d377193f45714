#include "tarsex/tarsex_gui/common/GxAlignment.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/Build.h"

using engine::Size;
using engine::Vec2;

namespace {

// A board is a full-window one when it is no more than this short of the design's window at any edge.
constexpr float kFullWindowShortfall = 24;
// Marks the wood that widens a full-window board or a bar.
constexpr int kWindowCoverTag = 0x5769;

// Of a picture's outermost rows and columns, the one this far in is drawn out to the window's edges: the one
// at the very edge may blend with its neighbour in a sheet.
constexpr float kEdgeInset = 1;
// The rows of a board's top and bottom beam, as its frame is drawn, that a band above or below it repeats.
constexpr float kBeamRows = 12;

/// One row or column of pixels of the picture, from its frame's texture, stretched over `box` of `parent`.
void stretchEdge(gui::Widget& parent, const engine::SpriteFrame& frame, engine::Rect pixels,
                 engine::Rect box) {
    auto* piece = gui::add<gui::Image>(&parent, gui::at(box.centre()),
                                       engine::make<engine::SpriteFrame>(frame.getTexture(), pixels).get());
    piece->setScaleX(box.size.width / pixels.size.width);
    piece->setScaleY(box.size.height / pixels.size.height);
    piece->touchable = false;
}

/// The strip of rows `pixels` laid again and again over `box`, from the board's edge outward (`outward` is 1
/// for a box above the board, -1 for one below it): a single row drawn out over a wide band reads as a bare
/// band beside the board, the beam repeated as more planks of its wood.
void repeatEdge(gui::Widget& parent, const engine::SpriteFrame& frame, engine::Rect pixels, engine::Rect box,
                float outward) {
    const float rows = pixels.size.height;
    for (float done = 0; done < box.size.height; done += rows) {
        const float height = std::min(rows, box.size.height - done);
        const float bottom = outward > 0 ? box.minY() + done : box.maxY() - done - height;
        stretchEdge(parent, frame, {pixels.origin, {pixels.size.width, height}},
                    {{box.minX(), bottom}, {box.size.width, height}});
    }
}

/// The picture's edges drawn out by `side` to the left and right and by `band` above and below, so that the
/// window round it shows its border and nothing of what it shows inside. False for a picture that lies turned
/// or trimmed in its sheet, whose edges are not rows of its texture.
bool addStretchedEdges(gui::Widget& board, Size size, float side, float band) {
    const engine::SpriteFrame* frame = board.getDisplayFrame();
    if (!frame || frame->isRotated() || frame->getRect().size.width != size.width ||
        frame->getRect().size.height != size.height) {
        return false;
    }
    auto* edges = gui::addGroup(&board, size, gui::at(0, 0).anchor(gui::kBottomLeft).z(-1));
    edges->setTag(kWindowCoverTag);
    edges->touchable = false;
    const engine::Rect texture = frame->getRect();
    const float left = texture.minX() + kEdgeInset;
    const float right = texture.maxX() - kEdgeInset - 1;
    const float top = texture.minY() + kEdgeInset;
    const float bottom = texture.maxY() - kEdgeInset - 1;
    // One more unit out, so that no seam of the window shows beside it.
    const float out = side > 0 ? side + 1 : 0;
    const float up = band > 0 ? band + 1 : 0;
    if (out > 0) {
        stretchEdge(*edges, *frame, {{left, texture.minY()}, {1, size.height}},
                    {{-out, 0}, {out, size.height}});
        stretchEdge(*edges, *frame, {{right, texture.minY()}, {1, size.height}},
                    {{size.width, 0}, {out, size.height}});
    }
    if (up > 0) {
        // From the beam's middle half, without the corners' studs, which would run down the band's sides.
        const float beam = std::min(kBeamRows, size.height / 2 - kEdgeInset);
        const float middle = texture.minX() + size.width / 4;
        repeatEdge(*edges, *frame, {{middle, top}, {size.width / 2, beam}},
                   {{0, size.height}, {size.width, up}}, 1);
        repeatEdge(*edges, *frame, {{middle, bottom + 1 - beam}, {size.width / 2, beam}},
                   {{0, -up}, {size.width, up}}, -1);
    }
    if (out > 0 && up > 0) {
        for (const float x : {left, right}) {
            for (const float y : {top, bottom}) {
                const engine::Rect box{{x == left ? -out : size.width, y == top ? size.height : -up},
                                       {out, up}};
                stretchEdge(*edges, *frame, {{x, y}, {1, 1}}, box);
            }
        }
    }
    return true;
}

// A full-window board leaves bands of the window beside it or below it where the window's shape is not the
// design's. More of it behind it reaches to the window's edges, so that nothing under its form shows there: a
// panel of pieces grows more of its pieces, a picture draws out its border. The board may rest at the top or
// in the middle, so it reaches that far both up and down.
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

    if (dynamic_cast<gui::SpliceImage*>(&board)) {
        // One more unit, so that no seam of the window shows beside it.
        gui::Widget* more = gui::addPanel(&board, board.pictureName(), gui::kAllPieces,
                                          {size.width + 2 * side + 2, size.height + 2 * band + 2},
                                          gui::at(-side - 1, -band - 1).anchor(gui::kBottomLeft).z(-1));
        more->setTag(kWindowCoverTag);
        more->touchable = false;
    } else if (dynamic_cast<gui::Image*>(&board)) {
        addStretchedEdges(board, size, side, band);
    }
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

void widenToWindow(gui::Widget& bar, float column) {
    bar.removeChildByTag(kWindowCoverTag);
    const engine::SpriteFrame* frame = bar.getDisplayFrame();
    if (!frame || frame->isRotated()) return;
    const engine::Rect box = bar.worldBox();
    const float scale = box.size.width / bar.getWidth();
    // In the bar's own units, with one more so that no seam shows at its sides.
    const float left = std::ceil(box.minX() / scale) + 1;
    const float right = std::ceil((engine::winSize().width - box.maxX()) / scale) + 1;
    if (left <= 1 && right <= 1) return;
    const Size size = bar.getContentSize();
    auto* wood = gui::addGroup(&bar, size, gui::at(0, 0).anchor(gui::kBottomLeft).z(-1));
    wood->setTag(kWindowCoverTag);
    wood->touchable = false;
    const engine::Rect strip{{frame->getRect().minX() + column, frame->getRect().minY()}, {1, size.height}};
    if (left > 1) stretchEdge(*wood, *frame, strip, {{-left, 0}, {left, size.height}});
    if (right > 1) stretchEdge(*wood, *frame, strip, {{size.width, 0}, {right, size.height}});
}
