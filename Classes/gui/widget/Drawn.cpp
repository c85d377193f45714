/*
 * Answers where a node shows opaque pixels, so that a pointer's tip can be set on them. drawsAt
 * walks a node and its children, maps the window's point into each whole, unstretched picture and
 * looks it up in an opacity map. coverageOf keeps those maps, and read fills one from the sheet's
 * bitmap when it is first asked for. depthToDrawn probes drawsAt step by step along a line, and
 * restingDepth joins its answer with the part of the box that touches reach. The maps and the last
 * sheet sit in plain statics without a lock, so calls belong on one thread.
 */
#include "Classes/gui/widget/Drawn.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/Bitmap.h"
#include "engine/scene/Sprite.h"
#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {
namespace {

// A pixel at least this opaque is drawn; the softer ones are a shadow's or an outline's fringe.
constexpr int kOpaque = 128;

// How opaque each pixel of a picture is, upright, its bottom row first.
struct Coverage {
    int width = 0;
    int height = 0;
    // Row by row: pixel (x, y) is at y * width + x, so in a picture 4 wide (1, 2) is entry 9.
    std::vector<bool> drawn;
    // Outside the picture counts as not drawn, so an empty Coverage answers false everywhere and
    // callers need no bounds check.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && drawn[static_cast<std::size_t>(y * width + x)];
    }
};

// Gives an empty coverage when the frame has no texture, the texture has no path or its sheet does
// not load.
Coverage read(const engine::SpriteFrame& frame) {
    // Pictures of one sheet are asked for together: the sheet stays read until another is asked for.
    static std::string sheetPath;
    static std::optional<engine::Bitmap> sheet;
    Coverage coverage;
    const engine::Texture* texture = frame.getTexture();
    if (!texture || texture->getPath().empty()) return coverage;
    if (sheetPath != texture->getPath()) {
        // The path is noted before the load, so a sheet that fails is not tried again until
        // another one has been asked for.
        sheetPath = texture->getPath();
        sheet = engine::Bitmap::load(sheetPath);
    }
    if (!sheet) return coverage;
    const engine::Rect rect = frame.getRect();
    coverage.width = static_cast<int>(rect.size.width);
    coverage.height = static_cast<int>(rect.size.height);
    coverage.drawn.resize(static_cast<std::size_t>(coverage.width * coverage.height));
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            // Samples the middle of each pixel, as a fraction of the picture: 4 pixels across give
            // 0.125, 0.375, 0.625 and 0.875. The half keeps the sample off the border between two
            // pixels, where rounding could pick the neighbour.
            const engine::Vec2 at = engine::pixelInTexture(
                rect, frame.isRotated(), {(x + 0.5f) / coverage.width, (y + 0.5f) / coverage.height});
            const int column = static_cast<int>(at.x);
            const int row = static_cast<int>(at.y);
            coverage.drawn[static_cast<std::size_t>(y * coverage.width + x)] =
                sheet->contains(column, row) && sheet->at(column, row).a >= kOpaque;
        }
    }
    return coverage;
}

// The reference stays good while further pictures are added, since an unordered_map does not move
// its elements when it grows. An empty coverage is kept too, so a picture that could not be read
// is not read again.
const Coverage& coverageOf(const engine::SpriteFrame& frame) {
    static std::unordered_map<std::string, Coverage> read_;
    const engine::Rect rect = frame.getRect();
    const std::string key = (frame.getTexture() ? frame.getTexture()->getPath() : std::string()) + ":" +
                            std::to_string(static_cast<int>(rect.origin.x)) + "," +
                            std::to_string(static_cast<int>(rect.origin.y));
    const auto found = read_.find(key);
    return found != read_.end() ? found->second : read_.emplace(key, read(frame)).first->second;
}

// A sprite that shows its frame whole, at the frame's size: one cut or stretched into pieces is a panel's,
// and tells its shape by its box.
bool showsItsFrame(const engine::Sprite& sprite) {
    const engine::SpriteFrame* frame = sprite.getDisplayFrame();
    if (!frame) return false;
    const engine::Size size = sprite.getContentSize();
    const engine::Size whole = frame->getOriginalSize();
    // Less than one unit of difference is let through for rounding: 99.5 against 100 is whole, 101
    // against 100 is not.
    return std::abs(size.width - whole.width) < 1 && std::abs(size.height - whole.height) < 1;
}

}  // namespace

bool drawsAt(const engine::Node& node, engine::Vec2 point) {
    // A hidden node hides its children as well, so the walk stops here. The node's own ancestors
    // are not looked at.
    if (!node.isVisible()) return false;
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && showsItsFrame(*sprite)) {
        const engine::SpriteFrame& frame = *sprite->getDisplayFrame();
        const engine::Size whole = frame.getOriginalSize();
        engine::Vec2 local = node.convertToNodeSpace(point);
        // The map is of the unflipped picture, so the point is mirrored instead: in a frame 100
        // wide, 30 becomes 70. This comes before the trim, whose offset is also measured
        // unflipped.
        if (sprite->isFlipX()) local.x = whole.width - local.x;
        if (sprite->isFlipY()) local.y = whole.height - local.y;
        // A trimmed picture stands in its untrimmed frame by its offset.
        const engine::Size trimmed = frame.getRect().size;
        // For a whole of 100 by 80, a trimmed part of 60 by 40 and an offset of (5, 0), the corner
        // is (50 + 5 - 30, 40 - 20) = (25, 20). A local point (30, 25) is then pixel (5, 5).
        const engine::Vec2 corner = engine::Vec2{whole.width, whole.height} * 0.5f + frame.getOffset() -
                                    engine::Vec2{trimmed.width, trimmed.height} * 0.5f;
        const engine::Vec2 in = local - corner;
        // A plain cast would turn -0.4 into 0 and hit the first column from outside; floor gives
        // -1, which at() refuses.
        if (coverageOf(frame).at(static_cast<int>(std::floor(in.x)), static_cast<int>(std::floor(in.y))))
            return true;
    }
    for (const engine::Ptr<engine::Node>& child : node.getChildren()) {
        if (drawsAt(*child, point)) return true;
    }
    return false;
}

std::optional<engine::Rect> wordsDrawnBy(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (!sprite || !showsItsFrame(*sprite)) return std::nullopt;
    const engine::SpriteFrame& frame = *sprite->getDisplayFrame();
    engine::Rect words = frame.getWords();
    if (words.size.empty()) return std::nullopt;
    const engine::Size whole = frame.getOriginalSize();
    // The mirrored right edge becomes the left one: words from 10 to 40 in a frame 100 wide start
    // at 60 when flipped.
    if (sprite->isFlipX()) words.origin.x = whole.width - words.maxX();
    if (sprite->isFlipY()) words.origin.y = whole.height - words.maxY();
    return node.nodeToWorldTransform().apply(words);
}

float depthToDrawn(const engine::Node& node, engine::Vec2 edge, engine::Vec2 inwards, float most) {
    constexpr float kStep = 1;
    // Probes whole steps from 0, so with `most` at 5.5 the last probe is at 5.
    for (float depth = 0; depth <= most; depth += kStep) {
        if (drawsAt(node, edge + inwards * depth)) return depth;
    }
    return 0;
}

engine::Rect reachableBox(const engine::Node& node) {
    engine::Rect reach = node.worldBox();
    for (const engine::Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        // Holders that are plain nodes do not cut the box; the walk passes through them to the
        // widgets above.
        if (dynamic_cast<const gui::Widget*>(holder)) reach = reach.intersection(holder->worldBox());
    }
    return reach;
}

float restingDepth(const engine::Node& node, engine::Vec2 edge, engine::Vec2 inwards, float most) {
    // In the window's points: a tip drawn to the pixel may still stand a fraction off its place.
    constexpr float kInside = 2;
    constexpr float kStep = 1;
    const engine::Rect reach = reachableBox(node);
    float reached = 0;
    while (reached < most && !reach.contains(edge + inwards * reached)) reached += kStep;
    // The deeper of the two depths wins, as the tip needs both a drawn pixel and a touchable
    // place. Drawn at 4 and reachable from 6 gives 6 + 2 = 8, or 7 if `most` is 7. If no step gets
    // inside the reachable box, the result is `most`.
    return std::min(std::max(depthToDrawn(node, edge, inwards, most), reached) + kInside, most);
}

}  // namespace gui
