/*
 * Works on text as cells, one for each UTF-8 character. wrapText() adds line breaks by summing
 * cell widths; composeText() renders the text once without extra spacing and copies it cell by
 * cell to spaced positions. measureComposed() shares compositionOf() with it, so that the measured
 * and the drawn sizes agree. Widths of single-byte characters come from the shared AsciiFontSize
 * table, so selectFont() has to run before any cell is measured.
 */
#include "tarsex/tarsex_gui/controls/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/io/TextRenderer.h"
#include "tarsex/tarsex_utils/AsciiFontSize.h"
#include "tarsex/tarsex_utils/Utf8.h"

using engine::Bitmap;
using engine::Pixel;

namespace gui {
namespace {

constexpr std::string_view kWideSample = "\xE7\xBA\xA7";

// The room kept free around each cell, in pixels.
struct Margins {
    int left, right, above, below;
};

struct Cell {
    std::size_t position;  // in bytes
    int width;
    bool tight;  // no margins follow: the hook of a "j" reaches under its neighbour
};

using Line = std::vector<Cell>;

int widthOf(std::string_view character, WideCell wide) {
    // Reads the table that selectFont() chose last. A character of two or more bytes counts as
    // wide, whatever its own glyph measures.
    return character.size() == 1 ? AsciiFontSize::instance()->getAsciiFontSize(character[0]) : wide.width;
}

Margins marginsOf(const TextLook& look) {
    // The frame's x, y, z and w are the left, right, upper and lower margins.
    const Margins m{static_cast<int>(look.frame.x), static_cast<int>(look.frame.y),
                    static_cast<int>(look.frame.z), static_cast<int>(look.frame.w)};
    switch (look.type) {
        // One pixel on each side is what outlineOf() adds to a glyph; without it the outlines of
        // neighbours would run into each other.
        case MAGIC_STROKE: return {m.left + 1, m.right + 1, m.above + 1, m.below + 1};
        case MAGIC_SHADOW: return {m.left, m.right, m.above, m.below + kBackLayerRoom};
        default: return m;
    }
}

std::vector<Line> splitLines(std::string_view text, WideCell wide) {
    std::vector<Line> lines(1);
    for (const std::string_view character : utils::splitUTF8(text)) {
        if (character == "\n") {
            lines.emplace_back();
            continue;
        }
        // The pieces must be views into `text` itself, since the offset comes from subtracting
        // pointers.
        const auto position = static_cast<std::size_t>(character.data() - text.data());
        // In "aj" both cells are tight: the "a" because a "j" follows it, and the "j" itself.
        const bool tight = character == "j" || text.substr(position + character.size()).starts_with('j');
        lines.back().push_back({position, widthOf(character, wide), tight});
    }
    // Drops the line opened by a final break, so "a\n" has one line, while "a\n\nb" keeps its
    // empty middle one. An empty text ends up with no lines.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

int widestLine(const std::vector<Line>& lines, int spacing) {
    int widest = 0;
    for (const Line& line : lines) {
        int width = 0;
        // Tight cells are charged the spacing too. For "aj" with widths 10 and 5 and a spacing of
        // 2 this gives 19, though composeText() advances by only 15.
        for (const Cell& cell : line) width += cell.width + spacing;
        widest = std::max(widest, width);
    }
    return widest;
}

int roundUpToEven(int value) {
    return value + (value & 1);
}

}  // namespace

WideCell selectFont(const std::string& font, int size) {
    // This choice outlasts the call and is shared, so text in another font needs a new
    // selectFont() before its widths are read.
    AsciiFontSize::instance()->setAsciiFontSize(font, size);
    const engine::TextExtent extent = engine::measureText(kWideSample, font, size);
    return {extent.width, extent.height};
}

std::optional<TextSpan> findOccurrence(std::string_view text, std::string_view part, int index) {
    if (part.empty()) return std::nullopt;
    // With a negative index the loop never runs, and this span is returned without a search.
    TextSpan span{0, index < 0 ? part.size() : 0};
    for (int i = 0; i <= index; ++i) {
        // Searching from the end of the last match rules out overlaps: "aa" is found in "aaa" at
        // index 0, but not at index 1.
        const std::size_t found = text.find(part, span.end);
        if (found == std::string_view::npos) return std::nullopt;
        span = {found, found + part.size()};
    }
    return span;
}

std::string wrapText(std::string_view text, const TextLook& look, float width) {
    const WideCell wide = selectFont(look.font, look.size);
    const int spacing =
        static_cast<int>(look.frame.x + look.frame.y) + (look.hasBackLayer() ? kBackLayerRoom : 0);

    std::string wrapped;
    std::size_t copied = 0;
    // The indent takes up room on the first line only; each later line starts from 0.
    int lineWidth = static_cast<int>(look.firstEmpty);
    for (const std::string_view character : utils::splitUTF8(text)) {
        // The break is not lost: it lies in the stretch not copied yet and goes out with the next
        // append.
        if (character == "\n") {
            lineWidth = 0;
            continue;
        }
        const int advance = widthOf(character, wide) + spacing;
        // With a width of 60 and advances of 20, the third character would reach 60 and moves
        // down, so a line holds two. The test for a line already begun stops an overwide character
        // from adding empty lines before it.
        if (lineWidth > 0 && static_cast<float>(lineWidth + advance) >= width) {
            const auto position = static_cast<std::size_t>(character.data() - text.data());
            wrapped.append(text, copied, position - copied).push_back('\n');
            copied = position;
            lineWidth = 0;
        }
        lineWidth += advance;
    }
    return wrapped.append(text, copied);
}

namespace {

// What composeText() works from: the text's lines of cells and the extents of the result.
struct Composition {
    WideCell wide;
    std::vector<Line> lines;
    Margins margins;
    int width = 0;
    int height = 0;
};

Composition compositionOf(std::string_view text, const TextLook& look) {
    const int size = look.glyphSize();
    Composition made{.wide = selectFont(look.font, size), .margins = marginsOf(look)};
    // Comes after selectFont() in the initialiser above, because splitLines() reads both the wide
    // cell and the font's table.
    made.lines = splitLines(text, made.wide);
    const int spacing = made.margins.left + made.margins.right;
    const int leading = made.margins.above + made.margins.below;
    const int lineCount = static_cast<int>(made.lines.size());
    made.width = roundUpToEven(widestLine(made.lines, spacing) + static_cast<int>(look.firstEmpty));
    // The measured height has no margins, so each line adds its own: two lines measuring 40
    // together, with a leading of 2, make 44.
    made.height = roundUpToEven(engine::measureText(text, look.font, size).height + lineCount * leading);
    return made;
}

}  // namespace

engine::Size measureComposed(std::string_view text, const TextLook& look) {
    if (text.empty()) return {};
    const Composition made = compositionOf(text, look);
    if (made.width <= 0 || made.height <= 0) return {};
    return {static_cast<float>(made.width), static_cast<float>(made.height)};
}

Bitmap composeText(std::string_view text, const TextLook& look, std::optional<TextSpan> only) {
    const Composition made = compositionOf(text, look);
    const int size = look.glyphSize();
    const Bitmap source = engine::renderText(text, look.font, size);
    const WideCell wide = made.wide;
    const std::vector<Line>& lines = made.lines;
    const Margins margins = made.margins;
    const int spacing = margins.left + margins.right;
    const int leading = margins.above + margins.below;
    const int indent = static_cast<int>(look.firstEmpty);
    const int lineCount = static_cast<int>(lines.size());
    Bitmap result(made.width, made.height);

    for (int row = 0; row < lineCount; ++row) {
        // Rows lie closer in the source than in the result. With cells 20 high and margins of 1
        // above and below, row 1 is read at 20 and written at 23.
        const int y = margins.above + row * (wide.height + leading);
        int x = margins.left + (row == 0 ? indent : 0);
        int sourceX = 0;
        for (const Cell& cell : lines[row]) {
            // A character left out still advances both positions, so the chosen part lands exactly
            // where it lies in the full picture.
            if (!only || only->contains(cell.position)) {
                result.copy(source, sourceX, row * wide.height, cell.width, wide.height, x, y);
            }
            sourceX += cell.width;
            x += cell.tight ? cell.width : cell.width + spacing;
        }
    }
    return result;
}

// Every pixel within one step of a covered one, diagonals included, turns solid. The soft edges of the glyphs
// turn solid too, or the background would shimmer between them and their outline. Each line of outlined text
// that a form shows comes through here, so the passes run over whole rows of bytes, which the compiler can
// do many at a time.
Bitmap outlineOf(const Bitmap& glyphs) {
    const auto width = static_cast<std::size_t>(glyphs.width());
    const auto height = static_cast<std::size_t>(glyphs.height());
    // 0xFF where covered, with a spare column at each end of a row.
    const std::size_t paddedWidth = width + 2;
    // The spare columns stay 0, which lets the next pass read both neighbours of an edge pixel
    // without a test.
    std::vector<std::uint8_t> covered(paddedWidth * height);
    for (std::size_t y = 0; y < height; ++y) {
        const Pixel* row = glyphs.pixels() + y * width;
        std::uint8_t* mask = covered.data() + y * paddedWidth + 1;
        for (std::size_t x = 0; x < width; ++x) mask[x] = row[x].a != 0 ? 0xFF : 0;
    }
    // 0xFF where a pixel at most one column away is covered.
    std::vector<std::uint8_t> nearInRow(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* mask = covered.data() + y * paddedWidth;  // column x at x + 1
        std::uint8_t* near = nearInRow.data() + y * width;
        for (std::size_t x = 0; x < width; ++x) near[x] = mask[x] | mask[x + 1] | mask[x + 2];
    }
    // The growth is read from the masks and not from this copy, so pixels turned solid here do not
    // spread further.
    Bitmap result = glyphs;
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* here = nearInRow.data() + y * width;
        // At the top and bottom the row stands in for its missing neighbour, which adds nothing to
        // the OR.
        const std::uint8_t* above = y > 0 ? here - width : here;
        const std::uint8_t* below = y + 1 < height ? here + width : here;
        Pixel* row = result.pixels() + y * width;
        for (std::size_t x = 0; x < width; ++x) {
            // Either 0xFF or 0, so the OR makes a pixel opaque white or leaves it as it was. A
            // lone covered pixel at (5, 5) becomes a white block from (4, 4) to (6, 6).
            const std::uint8_t solid = above[x] | here[x] | below[x];
            row[x] = {
                static_cast<std::uint8_t>(row[x].r | solid), static_cast<std::uint8_t>(row[x].g | solid),
                static_cast<std::uint8_t>(row[x].b | solid), static_cast<std::uint8_t>(row[x].a | solid)};
        }
    }
    return result;
}

}  // namespace gui
