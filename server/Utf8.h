// Reading the characters of UTF-8 text that comes from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The characters of `text` when it is well-formed UTF-8 without NUL: each character in its shortest form, no
/// surrogate, nothing beyond U+10FFFF. Nothing otherwise.
std::optional<std::u32string> decodeUtf8(std::string_view text);

/// Adds `character`, which is no surrogate and at most U+10FFFF, to `text` in UTF-8.
void appendUtf8(std::string& text, char32_t character);

}  // namespace server
