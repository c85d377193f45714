/*
 * Cuts content text into pieces and converts between text and values. split and takeWord both rest
 * on findBare, which decides whether a separator counts, so quotes and braces mean the same in
 * lists and in words. The as... functions return nothing when the text has another form, which
 * lets callers try one reading after another; toNumber throws instead.
 */
#include "tools/bake/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace bake {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

/// The position of the first of `wanted` outside quotes and braces, or the text's length.
size_t findBare(std::string_view text, std::string_view wanted) {
    bool quoted = false;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash hides the next character, also outside quotes, so an escaped quote neither
        // opens nor closes anything.
        if (c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            // Braces inside quotes are not counted. Splitting a,{b,c},d at commas gives a, {b,c}
            // and d, because the depth is 1 at the middle comma.
            depth += (c == '{') - (c == '}');
            if (depth == 0 && wanted.find(c) != std::string_view::npos) return i;
        }
    }
    if (quoted || depth > 0) throw std::runtime_error("unclosed quote or brace in: " + std::string(text));
    return text.size();
}

void skipBlanks(std::string_view& text) {
    // In a text of blanks alone nothing is found, and the minimum then removes all of it.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

}  // namespace

std::string trim(std::string_view text) {
    skipBlanks(text);
    // When nothing is left, npos + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = findBare(text, {&separator, 1});
        pieces.push_back(trim(text.substr(0, end)));
        // The last piece is added even when it is empty, so "a," gives two pieces and an empty
        // text gives one.
        if (end == text.size()) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string takeWord(std::string_view& text) {
    skipBlanks(text);
    std::string word(text.substr(0, findBare(text, kBlanks)));
    text.remove_prefix(word.size());
    // Removing the blanks behind the word too lets words() stop at an empty text without adding an
    // empty word.
    skipBlanks(text);
    return word;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    skipBlanks(text);
    while (!text.empty()) found.push_back(takeWord(text));
    return found;
}

std::string unquote(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end stays as it is. Escapes are resolved whether or not the text
        // was quoted.
        const bool escaped = text[i] == '\\' && i + 1 < text.size();
        i += escaped;
        plain += escaped && text[i] == 'n' ? '\n' : text[i];
    }
    return plain;
}

std::optional<std::pair<std::string, std::string>> asSetting(std::string_view word) {
    // The equals sign must come before any quote, brace or angle bracket, so "a=b" in quotes and
    // {x=1} are no settings. Only the first one splits: key=a=b gives key and a=b.
    const size_t equals = word.find_first_of("=\"{<");
    if (equals == 0 || equals == std::string_view::npos || word[equals] != '=') return std::nullopt;
    return std::pair{std::string(word.substr(0, equals)), unquote(word.substr(equals + 1))};
}

std::optional<double> asNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12px" is no number, and neither are "inf" and "nan".
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = asNumber(text)) return *number;
    throw std::runtime_error("'" + std::string(text) + "' is not a number");
}

std::string fromNumber(double number) {
    constexpr double kNoise = 1e-9;
    if (!std::isfinite(number)) throw std::runtime_error("a formula divides by zero or has no result");
    char text[32];
    // Twelve digits hide binary rounding, so 0.1 + 0.2 gives "0.3". Tiny remainders, such as the
    // sine of 180 degrees, become "0", which isTrue takes as false.
    std::snprintf(text, sizeof text, "%.12g", std::abs(number) < kNoise ? 0.0 : number);
    return text;
}

std::optional<Size> asSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = asNumber(text.substr(0, cross));
    // Words that merely contain an x, such as "box", fail here and are left for other readings.
    const auto height = asNumber(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Size{static_cast<int>(*width), static_cast<int>(*height)};
}

std::vector<std::string> expandList(std::string_view list) {
    std::vector<std::string> items;
    for (const std::string& item : split(list, ',')) {
        const size_t dots = item.find("..");
        if (dots == std::string::npos) {
            items.push_back(item);
            continue;
        }
        // "08..10" starts with 0 and has two characters before the dots, so it gives 08, 09, 10.
        // "8..10" gives 8, 9, 10, and a range that runs backwards gives nothing.
        const size_t width = item.front() == '0' ? dots : 0;
        const int last = static_cast<int>(toNumber(item.substr(dots + 2)));
        for (int n = static_cast<int>(toNumber(item.substr(0, dots))); n <= last; ++n) {
            items.push_back(padWithZeros(std::to_string(n), width));
        }
    }
    return items;
}

std::string padWithZeros(std::string digits, size_t width) {
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // Apostrophes are not escaped, so attribute values must stand in double quotes.
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace bake
