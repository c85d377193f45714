/*
 * Works out from a use's settings how large a template is drawn and which SVG transform puts it
 * there. Each direction is first gathered into an axis of optional values, and a missing length is
 * then derived from the view box's proportions or from the space between the edges. The transform
 * works around the centre of the box, so turning, scaling and mirroring leave that centre where it
 * is.
 */
#include "tools/bake/art/Box.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace bake {
namespace {

using Length = std::optional<double>;

const std::set<std::string> kBoxSettings = {"x",      "y",      "cx",    "cy",   "right",
                                            "bottom", "w",      "h",     "size", "inset",
                                            "fit",    "rotate", "scale", "flip", "opacity"};

// An absent setting stays distinct from a zero, since the placing rules depend on which ones were
// given. A percentage is taken of the whole: 25% of 200 is 50, and without a whole, 50% is simply
// 0.5.
Length lengthOf(const Settings& settings, const std::string& name, double whole = 1) {
    const auto found = settings.find(name);
    if (found == settings.end()) return std::nullopt;
    const std::string& text = found->second;
    return text.ends_with('%') ? toNumber(text.substr(0, text.size() - 1)) * whole / 100 : toNumber(text);
}

/// What the settings say about one direction.
struct Axis {
    double whole;
    Length start, centre, end, length;

    // A given length wins. Otherwise the box fills what its edges leave, and the inset stands in
    // for each missing edge: a whole of 100 with a start of 10 and an inset of 5 gives 85.
    double lengthOr(double inset) const {
        return length.value_or(whole - start.value_or(inset) - end.value_or(inset));
    }
    // The start wins over the end, and the end over the centre. With none of them the box sits in
    // the middle of its parent.
    double middle(double size) const {
        if (start) return *start + size / 2;
        return end ? whole - *end - size / 2 : centre.value_or(whole / 2);
    }
};

std::string textOf(const Settings& settings, const std::string& name) {
    return settings.contains(name) ? settings.at(name) : "";
}

// For a view of 100 by 50 in a room of 200 by 200 the two factors are 2 and 4. Stretch uses both,
// cover takes 4 and fills the room, and any other word, or none, takes 2 so that all of the view
// fits.
Extent scaleToFit(Extent view, Extent room, const std::string& fit) {
    const Extent stretch{room.width / view.width, room.height / view.height};
    if (fit == "stretch") return stretch;
    const double even =
        fit == "cover" ? std::max(stretch.width, stretch.height) : std::min(stretch.width, stretch.height);
    return {even, even};
}

}  // namespace

bool isBoxSetting(const std::string& name) {
    return kBoxSettings.contains(name);
}

Box placeBox(const Settings& settings, Extent parent, std::optional<Extent> viewBox) {
    const double shorter = std::min(parent.width, parent.height);
    const auto axis = [&](double whole, const char* start, const char* centre, const char* end,
                          const char* length) {
        // A length of its own beats the common size, whose percentages refer to the parent's
        // shorter side in both directions, so that a size of 50% is square.
        const Length own = lengthOf(settings, length, whole);
        return Axis{whole, lengthOf(settings, start, whole), lengthOf(settings, centre, whole),
                    lengthOf(settings, end, whole), own ? own : lengthOf(settings, "size", shorter)};
    };
    Axis across = axis(parent.width, "x", "cx", "right", "w");
    Axis down = axis(parent.height, "y", "cy", "bottom", "h");
    // One given length fixes the other through the proportions: a view box of 100 by 50 with a
    // width of 40 gets a height of 20. With both or neither given, this and the next rule do
    // nothing.
    if (viewBox && across.length && !down.length)
        down.length = *across.length * viewBox->height / viewBox->width;
    if (viewBox && down.length && !across.length)
        across.length = *down.length * viewBox->width / viewBox->height;

    const double inset = lengthOf(settings, "inset", shorter).value_or(0);
    const Extent room{across.lengthOr(inset), down.lengthOr(inset)};
    // Without a view box the template works in the room's own units, so no fitting is needed.
    const Extent inside = viewBox.value_or(room);
    const Extent fit = viewBox ? scaleToFit(inside, room, textOf(settings, "fit")) : Extent{1, 1};
    const double scale = lengthOf(settings, "scale").value_or(1);
    const std::string flip = textOf(settings, "flip");
    const auto mirror = [&](char direction) { return flip.find(direction) == std::string::npos ? 1 : -1; };

    std::ostringstream attributes;
    // SVG applies these from right to left: the content's centre moves to the origin, is scaled
    // and mirrored, then turned, and last carried to the middle of the box.
    attributes << " transform=\"translate(" << across.middle(room.width) << ' ' << down.middle(room.height)
               << ") rotate(" << lengthOf(settings, "rotate").value_or(0) << ") scale("
               << fit.width * scale * mirror('x') << ' ' << fit.height * scale * mirror('y') << ") translate("
               << -inside.width / 2 << ' ' << -inside.height / 2 << ")\"";
    if (const Length opacity = lengthOf(settings, "opacity")) attributes << " opacity=\"" << *opacity << '"';
    return {inside, attributes.str()};
}

}  // namespace bake
