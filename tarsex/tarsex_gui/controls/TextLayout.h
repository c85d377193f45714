// Measures, wraps and draws text character by character, for the text widgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/io/Bitmap.h"
#include "tarsex/tarsex_gui/controls/TextLook.h"

namespace gui {

// A run of bytes of a text.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool contains(std::size_t position) const { return position >= begin && position < end; }
};

// The cell of a multi-byte character, whose height is that of every line.
struct WideCell {
    int width = 0;
    int height = 0;
};

// Selects the font's table in AsciiFontSize and measures its wide cell.
WideCell selectFont(const std::string& font, int size);

// Occurrence number `index` of `part`, counted from 0 without overlaps; a negative index means the text's
// first bytes. Nothing for an empty part.
std::optional<TextSpan> findOccurrence(std::string_view text, std::string_view part, int index);

// Inserts "\n" before each character with which a line would reach `width`. A character too wide for any
// line gets one of its own.
std::string wrapText(std::string_view text, const TextLook& look, float width);

// White glyphs, spaced out by the look's frame and by the room that its outline or shadow needs. Both
// extents are even, so that a centred text lies on whole pixels. Characters outside `only` stay blank.
engine::Bitmap composeText(std::string_view text, const TextLook& look,
                           std::optional<TextSpan> only = std::nullopt);

// The extents of the picture that a text widget shows for `text`, found without drawing it: those of
// composeText(), or none for an empty text.
engine::Size measureComposed(std::string_view text, const TextLook& look);

// The glyphs grown by one pixel in every direction.
engine::Bitmap outlineOf(const engine::Bitmap& glyphs);

}  // namespace gui
