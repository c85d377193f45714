// Where a template is drawn inside the one that uses it.
#pragma once

#include <optional>
#include <string>

#include "tools/bake/art/Catalogue.h"

namespace bake {

struct Extent {
    double width;
    double height;
};

struct Box {
    Extent inside;           ///< What the template sees as `w` and `h`.
    std::string attributes;  ///< Of the SVG group that puts it in its place.
};

/// Whether `name` is one of the settings that place any template, such as `x`, `size` or `rotate`.
bool isBoxSetting(const std::string& name);

/// A template with a `viewBox` keeps its own coordinates and is scaled; any other is drawn to size.
Box placeBox(const Settings& settings, Extent parent, std::optional<Extent> viewBox);

}  // namespace bake
