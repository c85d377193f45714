// Walking UTF-8 text character by character.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Only lead bytes are examined, and a continuation byte where a character should start is passed over.
namespace utils {

/// The characters of `text` in order, as views into it.
std::vector<std::string_view> splitUTF8(std::string_view text);

/// The display width: 1 for an ASCII character, 2 for any other.
int getStrNumFromUTF8(std::string_view text);

/// Each character's index mapped to the length in bytes that its lead byte announces.
std::map<int, int> getStrLenFromUTF8(std::string_view text);

/// Whether a name holds only letters, digits, '_', '`' and multi-byte characters.
bool isLawFulChar(std::string_view text);

/// The blank of `count` wide characters: two spaces each.
std::string spaceString(int count);

}  // namespace utils
