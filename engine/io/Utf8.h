// Walks UTF-8 text by character. A byte that starts no valid character counts as one character.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Removes the first character of a non-empty text and returns it, or kReplacement for a stray byte.
char32_t takeFirst(std::string_view& text);

// The number of characters.
std::size_t length(std::string_view text);

// The first `count` characters, or all when there are fewer.
std::string_view prefix(std::string_view text, std::size_t count);

// The bytes of the last character; empty for an empty text.
std::string_view last(std::string_view text);

}  // namespace engine::utf8
