/*
 * Turns sprite sheets into separate bitmaps: the property list is parsed, the sheet decoded, and
 * each frame's rectangle is read by format, checked against the sheet and copied out pixel by
 * pixel. A lookup tries the frame names first and the aliases second.
 */
#include "tarsex/tarsex_utils/ImageCache.h"

#include <optional>

#include "engine/base/Console.h"
#include "engine/base/Geometry.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace {

constexpr int kFormatWithAliases = 3;

/// Where a frame lies in its sheet. The size is the upright one: a rotated frame is stored turned clockwise.
struct Placement {
    engine::Rect rect;
    bool rotated = false;
};

engine::Rect rectFromText(const engine::Value& text) {
    const std::vector<float> numbers = text.asNumbers(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Format 0 gives four separate numbers and the others one rectangle text; rotation is read from
// format 2 on. An unknown format yields nothing, so the caller logs the frame and skips it.
std::optional<Placement> readPlacement(const engine::Value& frame, int format) {
    switch (format) {
        case 0:
            return Placement{{frame["x"].asFloat(), frame["y"].asFloat(), frame["width"].asFloat(),
                              frame["height"].asFloat()}};
        case 1: return Placement{rectFromText(frame["frame"])};
        case 2: return Placement{rectFromText(frame["frame"]), frame["rotated"].asBool()};
        case kFormatWithAliases:
            return Placement{rectFromText(frame["textureRect"]), frame["textureRotated"].asBool()};
        default: return std::nullopt;
    }
}

// Must pass before cutFrame, which does no bounds checks of its own. A rotated frame swaps its
// sides: one 30 wide and 20 high takes up 20 by 30 in the sheet. Truncating matches the integer
// casts made there, so an x of 10.6 and a width of 5.7 end at 15.
bool liesInside(const Placement& placement, const engine::Bitmap& sheet) {
    const auto [origin, size] = placement.rect;
    const engine::Size stored = placement.rotated ? engine::Size(size.height, size.width) : size;
    return origin.x >= 0 && origin.y >= 0 && stored.width >= 0 && stored.height >= 0 &&
           std::trunc(origin.x) + std::trunc(stored.width) <= static_cast<float>(sheet.width()) &&
           std::trunc(origin.y) + std::trunc(stored.height) <= static_cast<float>(sheet.height());
}

engine::Bitmap cutFrame(const engine::Bitmap& sheet, const Placement& placement) {
    const int x = static_cast<int>(placement.rect.origin.x);
    const int y = static_cast<int>(placement.rect.origin.y);
    engine::Bitmap image(static_cast<int>(placement.rect.size.width),
                         static_cast<int>(placement.rect.size.height));
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            // The upright top row is the rightmost stored column, read downwards. With a height of
            // 20, pixel (0, 0) comes from (x + 19, y) and pixel (0, 19) from (x, y).
            image.at(column, row) = placement.rotated ? sheet.at(x + image.height() - 1 - row, y + column)
                                                      : sheet.at(x + column, y + row);
        }
    }
    return image;
}

std::string sheetPathOf(const engine::Value& plist, const std::string& plistPath) {
    const std::string& name = plist["metadata"]["textureFileName"].asString();
    if (!name.empty()) return engine::files::pathBeside(name, plistPath);
    // Without a name in the metadata, ui/icons.plist leads to ui/icons.png.
    return plistPath.substr(0, plistPath.rfind('.')) + ".png";
}

}  // namespace

void ImageCache::addImagesFromFile(const std::string& plistPath) {
    // The path is recorded before loading, so a list that fails to load is not tried again.
    if (!m_loadedFiles.insert(plistPath).second) return;
    const engine::Value plist = engine::loadPropertyList(plistPath);
    if (!plist.isNull()) addImagesToDictionary(plist, sheetPathOf(plist, plistPath));
}

void ImageCache::addImagesToDictionary(const engine::Value& plist, const std::string& sheetPath) {
    // The decoder gives straight alpha, so the pixels can be copied as they are.
    const std::optional<engine::Bitmap> sheet = engine::Bitmap::load(sheetPath);
    if (!sheet) return;

    const int format = plist["metadata"]["format"].asInt();
    for (const auto& [name, frame] : plist["frames"].asDictionary()) {
        // This also passes over the aliases that the repeated frame lists here.
        if (m_images.contains(name)) continue;
        const std::optional<Placement> placement = readPlacement(frame, format);
        if (!placement || !liesInside(*placement, *sheet)) {
            engine::console::error("Cannot cut the frame " + name + " out of " + sheetPath);
            continue;
        }
        m_images[name] = cutFrame(*sheet, *placement);
        if (format != kFormatWithAliases) continue;
        for (const engine::Value& alias : frame["aliases"].asArray()) m_aliases[alias.asString()] = name;
    }
}

const engine::Bitmap* ImageCache::getImage(const std::string& name) const {
    auto image = m_images.find(name);
    if (image == m_images.end()) {
        const auto alias = m_aliases.find(name);
        if (alias == m_aliases.end()) return nullptr;
        // This find succeeds: an alias is recorded only after its frame is stored, and frames are
        // never removed.
        image = m_images.find(alias->second);
    }
    return &image->second;
}
