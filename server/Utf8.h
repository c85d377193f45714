// Reading the characters of UTF-8 text that comes from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The characters of `text` when it is well-formed UTF-8 without NUL: each character in its shortest form, no
/// surrogate, nothing beyond U+10FFFF. Nothing otherwise.
std::optional<std::u32string> decodeUtf8(std::string_view text);

}  // namespace server
