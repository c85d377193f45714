/*
 * Decodes UTF-8 one character at a time. length, prefix and last all step through the text with
 * takeFirst, so they agree on where each character starts, even in malformed text.
 */
#include "engine/io/Utf8.h"

#include <bit>

namespace engine::utf8 {

namespace {

constexpr std::size_t kLongestCharacter = 4;
constexpr int kBitsPerContinuation = 6;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

char32_t takeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const std::size_t bytes = std::countl_one(lead);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > kLongestCharacter || bytes - 1 > text.size()) return kReplacement;

    // Keeps the payload bits of the lead: for 0xC3 0xA9 the lead gives 3, and 3 << 6 | 0x29 is
    // 0xE9.
    char32_t character = lead & (0x7F >> bytes);
    for (const char byte : text.substr(0, bytes - 1)) {
        // Only the lead byte is gone by now, so decoding resumes right after it and a valid
        // character behind a broken one is not swallowed.
        if (!isContinuation(byte)) return kReplacement;
        character = character << kBitsPerContinuation | (byte & 0x3F);
    }
    text.remove_prefix(bytes - 1);
    return character;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeFirst(text);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view last(std::string_view text) {
    return text.empty() ? text : text.substr(prefix(text, length(text) - 1).size());
}

}  // namespace engine::utf8
