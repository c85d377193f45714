// Everything but the colours that decides which pixels a text covers.
#pragma once

#include <string>

#include "tarsex/tarsex_utils/Vectors.h"

enum EMagicType : int {
    MAGIC_NORMAL = 0,  // plain
    MAGIC_STROKE = 1,  // over a one-pixel outline
    MAGIC_SHADOW = 2,  // over a copy one pixel to the right and down
};

namespace gui {

inline constexpr const char* g_pszDefFont = "main.ttf";
inline constexpr int kDefaultFontSize = 24;
// An outline or a shadow takes this many pixels, by which the glyphs are drawn smaller.
inline constexpr int kBackLayerRoom = 2;

struct TextLook {
    EMagicType type = MAGIC_NORMAL;
    std::string font = g_pszDefFont;
    int size = kDefaultFontSize;
    vek::TVector4<float> frame{};  // extra pixels left of, right of, above and below every character
    unsigned firstEmpty = 0;       // the indent of the first line

    bool operator==(const TextLook&) const = default;

    // Whether an outline or a shadow lies behind the glyphs.
    bool hasBackLayer() const { return type == MAGIC_STROKE || type == MAGIC_SHADOW; }
    int glyphSize() const { return hasBackLayer() ? size - kBackLayerRoom : size; }
};

}  // namespace gui
