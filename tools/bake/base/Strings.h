// The small pieces of syntax that all content formats share: words, numbers, ranges and `key=value`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

std::string trim(std::string_view text);

/// The trimmed pieces between the separators. Separators inside `{...}` or double quotes do not count.
std::vector<std::string> split(std::string_view text, char separator);

/// Removes the first blank-separated word from `text` and returns it; quotes and braces hold blanks.
std::string takeWord(std::string_view& text);
std::vector<std::string> words(std::string_view text);

/// Drops surrounding double quotes, if there are any, and resolves \n, \" and doubled backslashes.
std::string unquote(std::string_view text);

/// The two halves of a `key=value` word, the value unquoted.
std::optional<std::pair<std::string, std::string>> asSetting(std::string_view word);

std::optional<double> asNumber(std::string_view text);
/// Throws when the text is no number.
double toNumber(std::string_view text);
std::string fromNumber(double number);

struct Size {
    int width = 0;
    int height = 0;
};

/// Reads "120x48".
std::optional<Size> asSize(std::string_view text);

/// The items of a list such as "1..3,7,boss". A range that starts with "0" keeps its width ("01..12").
std::vector<std::string> expandList(std::string_view list);

std::string padWithZeros(std::string digits, size_t width);
std::string escapeXml(std::string_view text);

}  // namespace bake
