// What the baker takes from installed fonts: captions as outlines, emoji as pictures, and font files.
#pragma once

#include <string>

#include "tools/bake/base/Files.h"

namespace bake {

struct Lettering {
    std::string text;
    std::string face;   ///< As in "Vollkorn Bold".
    std::string align;  ///< "left", "centre" or "right".
    double fontSize;    ///< The most it may be.
    double width;
    double height;
    double padding;  ///< Kept free on every side, for the stroke.
};

/// SVG path data of the text inside its box. What is too long is narrowed a little, and then shrunk or
/// broken into two lines, whichever leaves the letters larger.
std::string outlineOf(const Lettering& lettering);

/// A square picture of one colour emoji, as a data URI.
std::string emojiPicture(const std::string& emoji);

/// Throws when the family is not installed.
fs::path findFontFile(const std::string& family);

}  // namespace bake
