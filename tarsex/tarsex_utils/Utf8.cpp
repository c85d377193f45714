/*
 * Cuts UTF-8 text into characters by the length that each lead byte announces, and builds the
 * width, the table of lengths and the name check on that one split.
 */
#include "tarsex/tarsex_utils/Utf8.h"

#include <algorithm>
#include <bit>

namespace utils {
namespace {

constexpr int kLongestCharacter = 6;
constexpr int kWideWidth = 2;

/// The length of the character that `lead` starts; 0 for a continuation byte.
int announcedLength(char lead) {
    // The number of leading one bits is the length: 0xE4 is 11100100 in binary and announces 3
    // bytes. A continuation byte has exactly one such bit.
    const int ones = std::countl_one(static_cast<unsigned char>(lead));
    if (ones == 0) return 1;
    return ones == 1 ? 0 : std::min(ones, kLongestCharacter);
}

bool isAscii(std::string_view character) {
    return announcedLength(character.front()) == 1;
}

bool isLawful(std::string_view character) {
    const char c = character.front();
    return !isAscii(character) || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= '_' && c <= 'z');
}

}  // namespace

std::vector<std::string_view> splitUTF8(std::string_view text) {
    std::vector<std::string_view> characters;
    for (size_t position = 0; position < text.size();) {
        const int length = announcedLength(text[position]);
        // substr stops at the end of the text, so a character cut off there is shorter than its
        // lead byte announced.
        if (length > 0) characters.push_back(text.substr(position, length));
        // A continuation byte announces 0; without the minimum of 1 the loop would stand still on
        // it.
        position += std::max(length, 1);
    }
    return characters;
}

int getStrNumFromUTF8(std::string_view text) {
    int width = 0;
    for (std::string_view character : splitUTF8(text)) width += isAscii(character) ? 1 : kWideWidth;
    return width;
}

std::map<int, int> getStrLenFromUTF8(std::string_view text) {
    std::map<int, int> lengths;
    int index = 0;
    for (std::string_view character : splitUTF8(text)) lengths[index++] = announcedLength(character.front());
    return lengths;
}

bool isLawFulChar(std::string_view text) {
    return std::ranges::all_of(splitUTF8(text), isLawful);
}

std::string spaceString(int count) {
    return std::string(static_cast<size_t>(std::max(count, 0)) * kWideWidth, ' ');
}

}  // namespace utils
