// The values that fill the placeholders of a text, each with the style it is shown in.
#pragma once

#include <map>
#include <string>

struct FontStyle {
    std::string text;
    std::string fontKey;  ///< A key of the font table, such as "green_1".

    bool operator==(const FontStyle&) const = default;
};

/// By placeholder: `{{"*tag1*", {name, "green_1"}}}`.
using FontStyleMap = std::map<std::string, FontStyle>;
