#include "tarsex/tarsex_gui/controls/TextLayout.h"

#include <algorithm>
#include <vector>

#include "engine/io/TextRenderer.h"
#include "tarsex/tarsex_utils/AsciiFontSize.h"
#include "tarsex/tarsex_utils/Utf8.h"

using engine::Bitmap;

namespace gui {
namespace {

constexpr std::string_view kWideSample = "\xE7\xBA\xA7";
constexpr engine::Pixel kSolid{255, 255, 255, 255};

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
    return character.size() == 1 ? AsciiFontSize::instance()->getAsciiFontSize(character[0]) : wide.width;
}

Margins marginsOf(const TextLook& look) {
    const Margins m{static_cast<int>(look.frame.x), static_cast<int>(look.frame.y),
                    static_cast<int>(look.frame.z), static_cast<int>(look.frame.w)};
    switch (look.type) {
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
        const auto position = static_cast<std::size_t>(character.data() - text.data());
        const bool tight = character == "j" || text.substr(position + character.size()).starts_with('j');
        lines.back().push_back({position, widthOf(character, wide), tight});
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

int widestLine(const std::vector<Line>& lines, int spacing) {
    int widest = 0;
    for (const Line& line : lines) {
        int width = 0;
        for (const Cell& cell : line) width += cell.width + spacing;
        widest = std::max(widest, width);
    }
    return widest;
}

int roundUpToEven(int value) {
    return value + (value & 1);
}

// Sets every pixel that is covered or has a covered neighbour at (-dx, -dy) or (dx, dy). The soft edges of
// the glyphs turn solid too, or the background would shimmer between them and their outline.
Bitmap spread(const Bitmap& source, int dx, int dy) {
    const auto covered = [&](int x, int y) { return source.contains(x, y) && source.at(x, y).a != 0; };
    Bitmap result = source;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (covered(x, y) || covered(x - dx, y - dy) || covered(x + dx, y + dy)) result.at(x, y) = kSolid;
        }
    }
    return result;
}

}  // namespace

WideCell selectFont(const std::string& font, int size) {
    AsciiFontSize::instance()->setAsciiFontSize(font, size);
    const engine::TextExtent extent = engine::measureText(kWideSample, font, size);
    return {extent.width, extent.height};
}

std::optional<TextSpan> findOccurrence(std::string_view text, std::string_view part, int index) {
    if (part.empty()) return std::nullopt;
    TextSpan span{0, index < 0 ? part.size() : 0};
    for (int i = 0; i <= index; ++i) {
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
    int lineWidth = static_cast<int>(look.firstEmpty);
    for (const std::string_view character : utils::splitUTF8(text)) {
        if (character == "\n") {
            lineWidth = 0;
            continue;
        }
        const int advance = widthOf(character, wide) + spacing;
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

Bitmap composeText(std::string_view text, const TextLook& look, std::optional<TextSpan> only) {
    const int size = look.glyphSize();
    const WideCell wide = selectFont(look.font, size);
    const std::vector<Line> lines = splitLines(text, wide);
    const Bitmap source = engine::renderText(text, look.font, size);

    const Margins margins = marginsOf(look);
    const int spacing = margins.left + margins.right;
    const int leading = margins.above + margins.below;
    const int indent = static_cast<int>(look.firstEmpty);
    const int lineCount = static_cast<int>(lines.size());
    Bitmap result(roundUpToEven(widestLine(lines, spacing) + indent),
                  roundUpToEven(source.height() + lineCount * leading));

    for (int row = 0; row < lineCount; ++row) {
        const int y = margins.above + row * (wide.height + leading);
        int x = margins.left + (row == 0 ? indent : 0);
        int sourceX = 0;
        for (const Cell& cell : lines[row]) {
            if (!only || only->contains(cell.position)) {
                result.copy(source, sourceX, row * wide.height, cell.width, wide.height, x, y);
            }
            sourceX += cell.width;
            x += cell.tight ? cell.width : cell.width + spacing;
        }
    }
    return result;
}

Bitmap outlineOf(const Bitmap& glyphs) {
    return spread(spread(glyphs, 1, 0), 0, 1);
}

}  // namespace gui
