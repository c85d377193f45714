#include "server/Utf8.h"

#include <bit>

namespace server {

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    // The smallest character that needs as many bytes, by the number of continuation bytes.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits tell a byte's part: none for ASCII, one to continue, two to four to begin.
        const int marks = std::countl_one(lead);
        if (lead == 0 || marks == 1 || marks > 4) return std::nullopt;
        const int following = marks == 0 ? 0 : marks - 1;
        if (text.size() - at < static_cast<std::size_t>(following)) return std::nullopt;

        char32_t character = lead & (0x7F >> marks);
        for (int k = 0; k < following; ++k) {
            const auto next = static_cast<unsigned char>(text[at++]);
            if (std::countl_one(next) != 1) return std::nullopt;
            character = character << 6 | (next & 0x3F);
        }
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character < kShortest[following] || isSurrogate || character > 0x10FFFF) return std::nullopt;
        characters.push_back(character);
    }
    return characters;
}

void appendUtf8(std::string& text, char32_t character) {
    // The bits of the lead byte that tell how many bytes follow, by that number.
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    for (int k = following - 1; k >= 0; --k) text += static_cast<char>(0x80 | (character >> 6 * k & 0x3F));
}

}  // namespace server
