// Turns UTF-8 text into a bitmap whose glyphs lie in cells that callers can cut apart again.
//
// There is no kerning: a line is as wide as its characters' own widths together, and every line is equally
// tall. A character outside ASCII is as wide as U+7EA7; a control character has no width. "\n" starts a new
// line, except at the very end. Main thread only.
#pragma once

#include <string_view>

#include "engine/io/Bitmap.h"

namespace engine {

inline constexpr const char* kDefaultFont = "main.ttf";

struct TextExtent {
    int width = 0;
    int height = 0;
};

// White text on a transparent ground, aligned top-left; empty for an empty text. `font` is a file under
// "datas/" or a resource path, `size` the em in pixels. A font that cannot be read is logged once and
// gives way to the default font, or to an empty bitmap when that is unreadable too.
Bitmap renderText(std::string_view text, std::string_view font, int size);

// The size that renderText() would give.
TextExtent measureText(std::string_view text, std::string_view font, int size);

// Forgets the loaded fonts and their glyphs.
void purgeFonts();

}  // namespace engine
