/*
 * Sets text with Pango and Cairo and looks up font files with fontconfig. For a caption, bestFit
 * takes the text as it stands and, if that is one line, also broken at each blank; fit works out
 * the scale each attempt allows, and the winner is traced at the large size and written as scaled
 * path data. An emoji is painted as pixels instead, on the typesetter's own small surface. Paths
 * and paint pile up in a Typesetter's one Cairo context and nothing clears them, so each caption
 * and each emoji gets a new Typesetter.
 */
#include "tools/bake/art/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "tools/bake/art/Bitmap.h"
#include "tools/bake/base/Owned.h"

namespace bake {
namespace {

// Captions are set at one large size, where hinting does not matter, and scaled from there.
constexpr double kEm = 200;
constexpr double kLineHeight = 0.98 * kEm;
// The smallest ratio of scaleX to scaleY: letters are squeezed to 80% of their width before they
// lose height.
constexpr double kNarrowest = 0.8;

// The size at which the emoji font stores its pictures.
constexpr double kEmojiEm = 109;
constexpr int kEmojiSide = 132;

// The box the glyphs really cover, not their advance width. Y grows downwards, so top is negative
// for letters standing on the baseline.
struct Ink {
    double left, top, right, bottom;  ///< From the start of the baseline.
};

/// Sets single lines in one font, on a surface that is just large enough for an emoji.
class Typesetter {
public:
    // `em` is in pixels, not points, because the size is set as an absolute one.
    Typesetter(const std::string& face, double em) {
        const auto font = own(pango_font_description_from_string(face.c_str()), pango_font_description_free);
        pango_font_description_set_absolute_size(font.get(), em * PANGO_SCALE);
        pango_layout_set_font_description(m_layout.get(), font.get());
        const auto attributes = own(pango_attr_list_new(), pango_attr_list_unref);
        // Without fallback, a glyph the font lacks counts as unknown, and set() can throw instead
        // of Pango borrowing it from another font. The list takes over the attributes put into it,
        // so only the list needs releasing.
        pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(false));
        pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("lnum"));
        pango_layout_set_attributes(m_layout.get(), attributes.get());
    }

    Ink measure(const std::string& line) {
        PangoRectangle ink;
        pango_layout_line_get_pixel_extents(set(line), &ink, nullptr);
        return {1.0 * ink.x, 1.0 * ink.y, 1.0 * ink.x + ink.width, 1.0 * ink.y + ink.height};
    }

    // Adds to the path that earlier calls left in the context, which is how several lines end up
    // in one outline.
    void trace(const std::string& line, double x, double baseline) {
        cairo_move_to(m_context.get(), x, baseline);
        pango_cairo_layout_line_path(m_context.get(), set(line));
    }

    /// Everything traced so far, scaled and then moved.
    std::string pathData(double scaleX, double scaleY, double x, double y) const {
        const auto path = own(cairo_copy_path(m_context.get()), cairo_path_destroy);
        std::ostringstream data;
        // A header's length counts the header itself, so the points are entries 1 to length - 1,
        // and a closing element, of length 1, has none.
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            // Cairo numbers its path elements move, line, curve and close from 0 to 3, which picks
            // the matching SVG letter.
            data << "MLCZ"[path->data[i].header.type];
            for (int n = 1; n < path->data[i].header.length; ++n) {
                data << x + path->data[i + n].point.x * scaleX << ' '
                     << y + path->data[i + n].point.y * scaleY << ' ';
            }
        }
        return data.str();
    }

    Bitmap paint(const std::string& line, double x, double baseline) {
        cairo_move_to(m_context.get(), x, baseline);
        pango_cairo_show_layout_line(m_context.get(), set(line));
        return Bitmap::fromSurface(m_surface.get());
    }

private:
    // The returned line belongs to the layout and is good only until the next call, which replaces
    // the text.
    PangoLayoutLine* set(const std::string& line) {
        pango_layout_set_text(m_layout.get(), line.c_str(), -1);
        if (pango_layout_get_unknown_glyphs_count(m_layout.get()) > 0) {
            throw std::runtime_error("the font cannot draw '" + line + "'");
        }
        return pango_layout_get_line_readonly(m_layout.get(), 0);
    }

    // Argument differs from T for g_object_unref, which takes a void pointer.
    template <typename T, typename Argument = T>
    using Owned = std::unique_ptr<T, void (*)(Argument*)>;

    // The order of these members matters: each is made from the one before it, and they are
    // released in reverse.
    Owned<cairo_surface_t> m_surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kEmojiSide, kEmojiSide),
                                     cairo_surface_destroy};
    Owned<cairo_t> m_context{cairo_create(m_surface.get()), cairo_destroy};
    Owned<PangoLayout, void> m_layout{pango_cairo_create_layout(m_context.get()), g_object_unref};
};

/// One way to break a text into lines, and how large that lets it be.
struct Block {
    std::vector<std::string> lines;
    double firstBaseline = 0;  ///< From the middle of the block.
    double scaleX = 0;
    double scaleY = 0;
};

Block fit(Typesetter& typesetter, const std::string& text, const Lettering& lettering) {
    Block block;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) block.lines.push_back(line);

    // Capitals are what is centred, so that captions with and without descenders share a baseline.
    block.firstBaseline = (-typesetter.measure("H").top - (block.lines.size() - 1.0) * kLineHeight) / 2;
    // Starting at 1 keeps the divisions below finite when the text is empty or blank.
    double width = 1;
    double reach = 1;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const Ink ink = typesetter.measure(block.lines[i]);
        // With capitals 140 high, two lines get baselines at -28 and 168, so their capitals span
        // -168 to 168 about the middle.
        const double baseline = block.firstBaseline + i * kLineHeight;
        width = std::max(width, ink.right - ink.left);
        // The farthest ink above or below the middle. The box is centred there too, so half its
        // height is what limits the reach.
        reach = std::max({reach, -(baseline + ink.top), baseline + ink.bottom});
    }
    const double widest = (lettering.width - 2 * lettering.padding) / width;
    // With fontSize 40 the first limit is 0.2. If widest is 0.18, the height stays at 0.2 and only
    // scaleX drops, to 0.18; if widest is 0.12, scaleY falls to 0.15 and scaleX to 0.12.
    block.scaleY = std::min(
        {lettering.fontSize / kEm, (lettering.height / 2 - lettering.padding) / reach, widest / kNarrowest});
    block.scaleX = std::min(block.scaleY, widest);
    return block;
}

Block bestFit(Typesetter& typesetter, const Lettering& lettering) {
    // One line reads better, so two have to be clearly larger.
    constexpr double kWorthBreaking = 1.3;
    const auto area = [](const Block& block) { return block.scaleX * block.scaleY; };

    const std::string& text = lettering.text;
    Block best = fit(typesetter, text, lettering);
    // A text that brings its own line breaks keeps them.
    if (best.lines.size() > 1) return best;
    double toBeat = area(best) * kWorthBreaking;
    for (size_t blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
        const Block broken = fit(typesetter, std::string(text).replace(blank, 1, "\n"), lettering);
        // The first break has to beat the single line by 30%; after that, a break only has to beat
        // the best one so far.
        if (area(broken) <= toBeat) continue;
        best = broken;
        toBeat = area(best);
    }
    return best;
}

}  // namespace

std::string outlineOf(const Lettering& lettering) {
    Typesetter typesetter(lettering.face, kEm);
    const Block block = bestFit(typesetter, lettering);
    const double anchor = lettering.align == "left" ? 0 : lettering.align == "right" ? 1 : 0.5;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const Ink ink = typesetter.measure(block.lines[i]);
        // Puts the anchor point of the ink, its left edge, middle or right edge, at x = 0, so that
        // scaling leaves it in place and pathData can move it to its spot in the box.
        typesetter.trace(block.lines[i], -std::lerp(ink.left, ink.right, anchor),
                         block.firstBaseline + i * kLineHeight);
    }
    const double x = std::lerp(lettering.padding, lettering.width - lettering.padding, anchor);
    return typesetter.pathData(block.scaleX, block.scaleY, x, lettering.height / 2);
}

std::string emojiPicture(const std::string& emoji) {
    Typesetter typesetter("Noto Color Emoji", kEmojiEm);
    const Ink ink = typesetter.measure(emoji);
    // Ink wider than 198 pixels is taken for more than one emoji.
    if (ink.right - ink.left > 1.5 * kEmojiSide) throw std::runtime_error("'" + emoji + "' is not one emoji");
    // Centres the ink: from 10 to 130 it moves by -4, to 6 to 126. Whole pixels keep the stored
    // picture from being resampled.
    const double x = std::round((kEmojiSide - ink.left - ink.right) / 2);
    return typesetter.paint(emoji, x, std::round((kEmojiSide - ink.top - ink.bottom) / 2)).toDataUri();
}

// Lists the fonts that match instead of asking for the closest one, since fontconfig would answer
// the latter with a substitute for a missing family. Of several files, the first one listed is
// taken.
fs::path findFontFile(const std::string& family) {
    const auto wanted =
        own(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr), FcPatternDestroy);
    const auto fields = own(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const auto fonts = own(FcFontList(nullptr, wanted.get(), fields.get()), FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (fonts && fonts->nfont > 0) FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file);
    if (!file) throw std::runtime_error("the font '" + family + "' is not installed");
    // The string belongs to the font set, so it is copied into the path before the set is
    // released.
    return reinterpret_cast<const char*>(file);
}

}  // namespace bake
