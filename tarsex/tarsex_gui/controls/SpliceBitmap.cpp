/*
 * Builds bitmaps by repeating small pieces from the image cache on a new canvas. The nine-piece,
 * three-piece and one-piece functions work alike: makeCanvas checks the size and cuts it to whole
 * pixels, loadPiece fetches a piece or an empty bitmap, and tile fills an area with it. For nine
 * pieces the whole border is loaded or derived first, because the extent of the centre depends on
 * it. splicedKey cuts sizes and gaps in the same way, so that sizes giving the same pixels share a
 * key.
 */
#include "tarsex/tarsex_gui/controls/SpliceBitmap.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "tarsex/tarsex_utils/ImageCache.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

using engine::Bitmap;

namespace gui {
namespace {

constexpr float kMaxExtent = 4096;

// Looked up with at(), which throws for a piece without an entry, so a new SplicePiece needs one
// here.
const std::map<SplicePiece, const char*> kPieceFiles = {
    {PIECE_TOP_LEFT, "zuoshang.png"},  {PIECE_LEFT, "zuozhong.png"},   {PIECE_BOTTOM_LEFT, "zuoxia.png"},
    {PIECE_TOP_RIGHT, "youshang.png"}, {PIECE_RIGHT, "youzhong.png"},  {PIECE_BOTTOM_RIGHT, "youxia.png"},
    {PIECE_TOP, "shangzhong.png"},     {PIECE_BOTTOM, "xiazhong.png"}, {PIECE_CENTER, "zhong.png"},
};

// Pixels from the top left corner.
struct Area {
    int left, top, right, bottom;
};

struct Border {
    Bitmap topLeft, topRight, bottomLeft, bottomRight;
    Bitmap left, right, top, bottom;
};

const Bitmap& loadPiece(const std::string& name) {
    // Static, because the function returns a reference to it.
    static const Bitmap none;
    if (const Bitmap* piece = ImageCache::instance()->getImage(name)) return *piece;
    utils::reportMissingPicture(name);
    return none;
}

bool isPossible(float extent) {
    // NaN fails both comparisons and so is refused too. kAutoSize lies above the limit, so it has
    // to be resolved before splicing.
    return extent >= 0 && extent <= kMaxExtent;
}

Bitmap makeCanvas(engine::Size size) {
    const engine::Size extent = splicedExtent(size);
    return {static_cast<int>(extent.width), static_cast<int>(extent.height)};
}

template <class PixelAt>
Bitmap generate(int width, int height, PixelAt pixelAt) {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) result.at(x, y) = pixelAt(x, y);
    }
    return result;
}

Bitmap mirrored(const Bitmap& piece) {
    return generate(piece.width(), piece.height(),
                    [&](int x, int y) { return piece.at(piece.width() - 1 - x, y); });
}

Bitmap upsideDown(Bitmap piece) {
    piece.flipVertically();
    return piece;
}

// Makes a top edge of a left edge: the outer column x 0 becomes row 0. A piece 10 wide and 4 high
// gives a result 4 wide and 10 high, whose pixel (0, 0) comes from (0, 3).
Bitmap turnedClockwise(const Bitmap& piece) {
    return generate(piece.height(), piece.width(),
                    [&](int x, int y) { return piece.at(y, piece.height() - 1 - x); });
}

// Repeats the piece from the area's top left corner; the last copies are cut short.
void tile(Bitmap& canvas, const Bitmap& piece, Area area, int gapX = 0, int gapY = 0) {
    // Without a width or height, and with no gap, the loops below would never advance.
    if (piece.empty()) return;
    // One row of copies is made once and then repeated downwards. In an area 25 wide, a piece 10
    // wide with a gap of 2 starts at 0, 12 and 24, and the last copy shows one pixel.
    Bitmap strip(area.right - area.left, piece.height());
    for (int x = 0; x < strip.width(); x += piece.width() + gapX) strip.copy(piece, x, 0);
    for (int y = area.top; y < area.bottom; y += piece.height() + gapY) {
        canvas.copy(strip, 0, 0, strip.width(), std::min(strip.height(), area.bottom - y), area.left, y);
    }
}

bool has(int pieceType, SplicePiece piece) {
    return (pieceType & piece) != 0;
}

Border loadBorder(const std::string& baseName, int pieceType) {
    const auto has = [&](SplicePiece piece) { return gui::has(pieceType, piece); };
    const auto load = [&](SplicePiece piece) { return loadPiece(baseName + kPieceFiles.at(piece)); };

    // The order matters, as a piece without its bit is made from one set before it. With
    // kCornerEdgeAndCentre only the top left corner and the left edge are loaded: the corner is
    // flipped down and both left corners are mirrored, while the edge is mirrored for the right,
    // turned for the top, and that flipped for the bottom.
    Border b;
    b.topLeft = load(PIECE_TOP_LEFT);
    b.topRight = has(PIECE_TOP_RIGHT) ? load(PIECE_TOP_RIGHT) : mirrored(b.topLeft);
    b.bottomLeft = has(PIECE_BOTTOM_LEFT) ? load(PIECE_BOTTOM_LEFT) : upsideDown(b.topLeft);
    b.bottomRight = has(PIECE_BOTTOM_RIGHT) ? load(PIECE_BOTTOM_RIGHT) : mirrored(b.bottomLeft);
    b.left = load(has(PIECE_LEFT) ? PIECE_LEFT : PIECE_CENTER);
    b.right = has(PIECE_RIGHT) ? load(PIECE_RIGHT) : mirrored(b.left);
    b.top = has(PIECE_TOP) ? load(PIECE_TOP) : turnedClockwise(b.left);
    b.bottom = has(PIECE_BOTTOM) ? load(PIECE_BOTTOM) : upsideDown(b.top);
    return b;
}

// The centre reaches out to the thinnest piece of each side, so that no gap opens beside it.
Area centreArea(const Border& b, int width, int height) {
    // With left corners 20 wide and a left edge 12 wide, the centre starts at x 12 and runs under
    // the corners.
    return {std::min({b.topLeft.width(), b.bottomLeft.width(), b.left.width()}),
            std::min({b.topLeft.height(), b.topRight.height(), b.top.height()}),
            width - std::min({b.topRight.width(), b.bottomRight.width(), b.right.width()}),
            height - std::min({b.bottomLeft.height(), b.bottomRight.height(), b.bottom.height()})};
}

void drawBorder(Bitmap& canvas, const Border& b) {
    const int w = canvas.width();
    const int h = canvas.height();
    canvas.copy(b.topLeft, 0, 0);
    canvas.copy(b.topRight, w - b.topRight.width(), 0);
    canvas.copy(b.bottomLeft, 0, h - b.bottomLeft.height());
    canvas.copy(b.bottomRight, w - b.bottomRight.width(), h - b.bottomRight.height());

    // The edges fill what the corners leave: on a canvas 100 high with corners 20 high, the left
    // edge covers rows 20 to 79.
    tile(canvas, b.left, {0, b.topLeft.height(), b.left.width(), h - b.bottomLeft.height()});
    tile(canvas, b.right, {w - b.right.width(), b.topRight.height(), w, h - b.bottomRight.height()});
    tile(canvas, b.top, {b.topLeft.width(), 0, w - b.topRight.width(), b.top.height()});
    tile(canvas, b.bottom, {b.bottomLeft.width(), h - b.bottom.height(), w - b.bottomRight.width(), h});
}

int toGap(float gap) {
    // A gap that is negative or too large counts as none, and a fraction is cut off.
    return isPossible(gap) ? static_cast<int>(gap) : 0;
}

}  // namespace

FoundPieces findPieces(const std::string& baseName) {
    FoundPieces found;
    for (const auto& [bit, file] : kPieceFiles) {
        // Asks the cache directly instead of through loadPiece, so that an absent piece is not
        // reported as missing.
        const Bitmap* piece = ImageCache::instance()->getImage(baseName + file);
        if (!piece) continue;
        found.pieceType |= bit;
        // Each axis is taken on its own: pieces of 20 by 8 and 6 by 30 give 20 by 30.
        found.largest = {std::max<float>(found.largest.width, piece->width()),
                         std::max<float>(found.largest.height, piece->height())};
    }
    return found;
}

engine::Size resolveAutoSize(engine::Size size, const std::string& piece) {
    // The exact comparison works because a float holds whole numbers up to 2^24 exactly, and
    // kAutoSize is below that.
    if (size.width == kAutoSize) size.width = loadPiece(piece).width();
    if (size.height == kAutoSize) size.height = loadPiece(piece).height();
    return size;
}

engine::Size splicedExtent(engine::Size size) {
    // One impossible side makes both zero.
    if (!isPossible(size.width) || !isPossible(size.height)) return {};
    return {std::floor(size.width), std::floor(size.height)};
}

void checkNinePieces(const std::string& baseName, int pieceType) {
    // The top left corner is always read, and the centre stands in for the left edge where it has none.
    std::set<SplicePiece> read{PIECE_TOP_LEFT, has(pieceType, PIECE_LEFT) ? PIECE_LEFT : PIECE_CENTER};
    for (const auto& [piece, file] : kPieceFiles) {
        if (has(pieceType, piece)) read.insert(piece);
    }
    // Called only for its report. The set holds a piece once, so a missing centre that also stands
    // in for the left edge is reported once.
    for (const SplicePiece piece : read) loadPiece(baseName + kPieceFiles.at(piece));
}

Bitmap spliceNine(const std::string& baseName, int pieceType, engine::Size size) {
    Bitmap canvas = makeCanvas(size);
    const Border border = loadBorder(baseName, pieceType);
    if (pieceType & PIECE_CENTER) {
        // Drawn before the border, which has to cover the centre where the two overlap.
        tile(canvas, loadPiece(baseName + kPieceFiles.at(PIECE_CENTER)),
             centreArea(border, canvas.width(), canvas.height()));
    }
    drawBorder(canvas, border);
    return canvas;
}

Bitmap spliceThree(const std::string& left, const std::string& middle, const std::string& right,
                   engine::Size size) {
    Bitmap canvas = makeCanvas(size);
    const int w = canvas.width();
    const int h = canvas.height();
    const Bitmap& leftCap = loadPiece(left);
    // A value, not a reference like leftCap, because the mirrored cap is a new bitmap that is not
    // in the cache.
    const Bitmap rightCap = right.empty() ? mirrored(leftCap) : loadPiece(right);
    tile(canvas, leftCap, {0, 0, leftCap.width(), h});
    tile(canvas, loadPiece(middle), {leftCap.width(), 0, w - leftCap.width(), h});
    tile(canvas, rightCap, {w - rightCap.width(), 0, w, h});
    return canvas;
}

Bitmap spliceOne(const std::string& piece, const engine::Rect& area) {
    Bitmap canvas = makeCanvas(area.size);
    tile(canvas, loadPiece(piece), {0, 0, canvas.width(), canvas.height()}, toGap(area.origin.x),
         toGap(area.origin.y));
    return canvas;
}

// `pieces` has to tell apart everything but the area, including the pieceType given to spliceNine,
// or different pictures would share a key. Widths of 100.2 and 100.7 both become 100, and an
// impossible one becomes -1.
std::string splicedKey(const std::string& pieces, const engine::Rect& area) {
    // In the whole pixels that the splicing cuts the extents to.
    const auto extent = [](float length) { return isPossible(length) ? static_cast<int>(length) : -1; };
    std::ostringstream key;
    key << "spliced " << pieces << ' ' << toGap(area.origin.x) << ',' << toGap(area.origin.y) << ' '
        << extent(area.size.width) << 'x' << extent(area.size.height);
    return key.str();
}

}  // namespace gui
