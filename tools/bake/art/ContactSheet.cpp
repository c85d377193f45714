/*
 * Composes the sheet as an SVG document, with each picture embedded as a data URI above its name
 * and size, and then renders that document to a bitmap. Cells run from left to right and wrap into
 * rows as high as their tallest cell. The sheet's height is known only once all cells are placed,
 * so the cells are collected first and the outer element is put around them at the end.
 */
#include "tools/bake/art/ContactSheet.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

constexpr double kSheetWidth = 1500;
constexpr double kGap = 12;
constexpr double kLabelHeight = 28;
constexpr double kLabelLetterWidth = 6.7;
constexpr Size kStretch{130, 60};

/// Repeats the middle as the widget library does, which shows up any seam.
Bitmap stretched(const Bitmap& source, Size corner) {
    // Maps a position in the stretched length to one in the source. With a source of 30, ends of
    // 10 and a length of 160, position 5 stays 5, 155 becomes 25, and 25 becomes 10 + 15 % 10 =
    // 15. The source has to be longer than its two ends together, or there is no middle to repeat.
    const auto sourceOf = [](int at, int length, int sourceLength, int end) {
        if (at >= length - end) return at - length + sourceLength;
        return at < end ? at : end + (at - end) % (sourceLength - 2 * end);
    };
    const auto [width, height] = source.size();
    // A corner without height marks pieces that stretch only sideways, so the height stays and
    // each row maps to itself.
    const Size size{width + kStretch.width, height + (corner.height > 0 ? kStretch.height : 0)};
    Bitmap result(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            result.at(x, y) = source.at(sourceOf(x, size.width, width, corner.width),
                                        sourceOf(y, size.height, height, corner.height));
        }
    }
    return result;
}

}  // namespace

Bitmap contactSheet(const std::vector<Picture*>& pictures, const Studio& studio, double zoom) {
    // A few large pictures get the whole width each; many share it in pairs.
    const double widestCell = (pictures.size() <= 2 ? kSheetWidth : kSheetWidth / 2) - 2 * kGap;
    std::ostringstream cells;
    double x = kGap;
    double y = kGap;
    double bottom = 0;
    for (const Picture* picture : pictures) {
        Bitmap bitmap = studio.bitmap(*picture);
        if (picture->corner.width > 0) bitmap = stretched(bitmap, picture->corner);
        // Pictures follow the zoom until they would be wider than a cell. At zoom 2 a picture 1000
        // wide is scaled by 0.726 when cells are 726 wide.
        const double scale = std::min(zoom, widestCell / bitmap.size().width);
        const double width = bitmap.size().width * scale;
        const double height = bitmap.size().height * scale;
        // A small picture still takes the width of its label, counted as seven letters at least,
        // so that neighbouring labels do not overlap.
        const double cellWidth =
            std::max(width, kLabelLetterWidth * std::max<size_t>(picture->name.size(), 7));
        // The next row starts below the lowest cell so far, as bottom already includes labels and
        // a gap.
        if (x + cellWidth > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        // Positions are cut to whole pixels, which keeps pictures shown at their own size from
        // being blurred.
        cells << "<g transform='translate(" << static_cast<int>(x) << ' ' << static_cast<int>(y)
              << ")'><rect width='" << width << "' height='" << height << "' fill='#5d7384'/><image width='"
              << width << "' height='" << height << "' href='" << bitmap.toDataUri() << "'/><text y='"
              << height + 12 << "'>" << escapeXml(picture->name) << "</text><text opacity='.6' y='"
              << height + 24 << "'>" << picture->size.width << 'x' << picture->size.height << "</text></g>";
        x += cellWidth + kGap;
        bottom = std::max(bottom, y + height + kLabelHeight + kGap);
    }
    return Bitmap::fromSvg(
        "<svg xmlns='http://www.w3.org/2000/svg' fill='white' font-size='11' font-family='monospace'>"
        "<rect width='100%' height='100%' fill='#526777'/>" +
            cells.str() + "</svg>",
        {static_cast<int>(kSheetWidth), static_cast<int>(bottom)});
}

}  // namespace bake
