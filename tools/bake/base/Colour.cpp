/*
 * Parses colour codes and palette names into channels from 0 to 1, derives lighter and darker
 * shades from them, and writes them back as hexadecimal codes.
 */
#include "tools/bake/base/Colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace bake {

Colour Colour::parse(const std::string& text, const Scope& scope) {
    const std::string* named = scope.outermost().find(text);
    const std::string& code = named ? *named : text;
    const bool wellFormed = (code.size() == 4 || code.size() == 5 || code.size() == 7 || code.size() == 9) &&
                            code[0] == '#' &&
                            code.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!wellFormed) throw std::runtime_error("'" + text + "' is not a colour");

    // One digit is divided by 15 and two by 255, so `#f80` gives 1, 0.533, 0. Without alpha
    // digits, alpha stays 1.
    const size_t digits = code.size() <= 5 ? 1 : 2;
    Colour colour;
    for (size_t i = 0; 1 + i * digits < code.size(); ++i) {
        colour.rgba[i] =
            std::stoi(code.substr(1 + i * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    }
    return colour;
}

Colour Colour::mixed(const Colour& other, double share) const {
    Colour result;
    for (size_t i = 0; i < rgba.size(); ++i) result.rgba[i] = std::lerp(rgba[i], other.rgba[i], share);
    return result;
}

Colour Colour::lighter(double amount) const {
    // The target has this colour's own alpha, so mixing leaves the opacity alone.
    return mixed({{1, 1, 0.94, rgba[3]}}, amount);
}

Colour Colour::darker(double amount) const {
    // The floor of 0.01 avoids dividing by zero for black.
    const double brightest = std::max({rgba[0], rgba[1], rgba[2], 0.01});
    Colour result = *this;
    // Weaker channels fall faster: 1, 0.5, 0 darkened by 0.5 becomes 0.5, 0.125, 0.
    for (size_t i = 0; i < 3; ++i) result.rgba[i] *= (1 - amount) * std::pow(rgba[i] / brightest, 2 * amount);
    return result;
}

std::string Colour::hex() const {
    const auto byte = [this](size_t i) {
        return static_cast<unsigned char>(std::clamp(rgba[i], 0.0, 1.0) * 255 + 0.5);
    };
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(0), byte(1), byte(2), byte(3));
    // Opaque colours drop the alpha digits.
    return {text, byte(3) == 255 ? 7u : 9u};
}

}  // namespace bake
