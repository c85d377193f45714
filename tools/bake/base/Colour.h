// Colours as content writes them: "#rgb" or "#rrggbb", either with an alpha, or a name from the palette.
#pragma once

#include <array>
#include <string>

#include "tools/bake/base/Formula.h"

namespace bake {

struct Colour {
    std::array<double, 4> rgba{0, 0, 0, 1};  ///< Each from 0 to 1.

    /// Names are looked up in the outermost scope, the palette. Throws when the text is no colour.
    static Colour parse(const std::string& text, const Scope& scope);

    Colour mixed(const Colour& other, double share) const;
    /// Lighter colours drift towards sunlight and darker ones gain saturation, as a painter's do.
    Colour lighter(double amount) const;
    Colour darker(double amount) const;
    std::string hex() const;
};

}  // namespace bake
