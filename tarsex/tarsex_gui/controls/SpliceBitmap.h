// Assembles the pixels of the stretchable images from the pieces in the image cache. Nothing is scaled.
//
// A missing piece is reported as a missing picture and leaves its place transparent. A size that is negative
// or larger than a texture can be gives an empty bitmap.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/io/Bitmap.h"

namespace gui {

// As the width or height of a one-piece or three-piece image: take that of the piece.
inline constexpr float kAutoSize = 5201314;

// The pieces of a nine-piece image that have a picture of their own; the others are mirrored or turned.
enum SplicePiece {
    PIECE_TOP_LEFT = 1,
    PIECE_LEFT = 2,
    PIECE_BOTTOM_LEFT = 4,
    PIECE_TOP_RIGHT = 32,
    PIECE_RIGHT = 64,
    PIECE_BOTTOM_RIGHT = 128,
    PIECE_TOP = 256,
    PIECE_BOTTOM = 512,
    PIECE_CENTER = 1024,
};

inline constexpr int kAllPieces = -1;
inline constexpr int kHollowPieces = kAllPieces & ~PIECE_CENTER;                     // -1025
inline constexpr int kCornerAndCentre = PIECE_TOP_LEFT | PIECE_CENTER;               // 1025
inline constexpr int kCornerEdgeAndCentre = kCornerAndCentre | PIECE_LEFT;           // 1027
inline constexpr int kLeftSideAndCentre = kCornerEdgeAndCentre | PIECE_BOTTOM_LEFT;  // 1031
// The left edge and the centre, with bit 8, which names no piece. The top-left corner is drawn whatever the
// bits, so this draws as kCornerEdgeAndCentre does.
inline constexpr int kLeftEdgeAndCentre = PIECE_LEFT | 8 | PIECE_CENTER;  // 1034

struct FoundPieces {
    int pieceType = 0;
    engine::Size largest;
};

// Which of the nine pieces exist under the base name, and their largest width and height.
FoundPieces findPieces(const std::string& baseName);

// `size` with each kAutoSize replaced by the extent of the piece.
engine::Size resolveAutoSize(engine::Size size, const std::string& piece);

engine::Bitmap spliceNine(const std::string& baseName, int pieceType, engine::Size size);
// Reports the pieces that spliceNine would miss, without splicing.
void checkNinePieces(const std::string& baseName, int pieceType);
// The width and height in whole pixels of what splicing at `size` gives, or zero for an empty bitmap.
engine::Size splicedExtent(engine::Size size);

// An empty `right` stands for the mirrored left cap.
engine::Bitmap spliceThree(const std::string& left, const std::string& middle, const std::string& right,
                           engine::Size size);

// Repeats the piece over the area's size; the area's origin is the gap between the copies.
engine::Bitmap spliceOne(const std::string& piece, const engine::Rect& area);

/// What a spliced picture is cached by: its pieces and extent, which alone decide its pixels.
std::string splicedKey(const std::string& pieces, const engine::Rect& area);

}  // namespace gui
