/*
 * Builds the string helpers from a few steps: case changes shift ASCII letters, trimming erases at
 * the ends, and replacing is a split followed by a join. For case and trimming the overload that
 * works in place does the job and the other runs it on a copy; for replace it is the other way
 * round.
 */
#include "tarsex/tarsex_utils/VekString.h"

#include <algorithm>
#include <utility>

namespace vek {
namespace {

constexpr size_t kMaxDoubleLength = 15;

/// Moves the 26 letters that start at `from` to the alphabet that starts at `to`, whatever the locale.
std::string& shiftLetters(std::string& text, char from, char to) {
    for (char& c : text) {
        // From 'a' to 'A', the letter 'c' lies 2 beyond the start and becomes 'C'. Bytes of
        // multi-byte characters lie outside the range and stay.
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return text;
}

// The text is taken by value, so the caller's string stays as it is. The type of `change` also
// selects the in-place overload when a bare name such as toUpper is passed.
std::string changedCopy(std::string text, std::string& (*change)(std::string&)) {
    change(text);
    return text;
}

}  // namespace

std::string VekString::int2String(int value) {
    return std::to_string(value);
}

std::string VekString::double2String(double value) {
    // 1234567890.5 is first "1234567890.500000" and then cut to "1234567890.5000".
    return std::to_string(value).substr(0, kMaxDoubleLength);
}

bool VekString::isDigit(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string VekString::toUpper(const std::string& text) {
    return changedCopy(text, toUpper);
}

std::string& VekString::toUpper(std::string& text) {
    return shiftLetters(text, 'a', 'A');
}

std::string VekString::toLower(const std::string& text) {
    return changedCopy(text, toLower);
}

std::string& VekString::toLower(std::string& text) {
    return shiftLetters(text, 'A', 'a');
}

std::string VekString::ltrim(const std::string& text) {
    return changedCopy(text, ltrim);
}

std::string& VekString::ltrim(std::string& text) {
    // In a text of nothing but spaces the search gives npos, and erase then removes everything.
    return text.erase(0, text.find_first_not_of(' '));
}

std::string VekString::rtrim(const std::string& text) {
    return changedCopy(text, rtrim);
}

std::string& VekString::rtrim(std::string& text) {
    const size_t last = text.find_last_not_of(' ');
    // "ab  " has its last other character at 1 and is erased from 2 on; without such a character
    // everything goes.
    return text.erase(last == std::string::npos ? 0 : last + 1);
}

std::string VekString::trim(const std::string& text) {
    return changedCopy(text, trim);
}

std::string& VekString::trim(std::string& text) {
    return ltrim(rtrim(text));
}

std::string VekString::replace(const std::string& text, std::string_view from, std::string_view to) {
    // split gives no pieces for an empty separator, so the join would return an empty string
    // instead of the text.
    if (from.empty()) return text;
    // Replacing "a" by "aa" in "bab" splits it into "b" and "b" and joins them to "baab".
    const std::vector<std::string> pieces = split(text, from);
    return join(to, pieces.begin(), pieces.end());
}

std::string& VekString::replace(std::string& text, std::string_view from, std::string_view to) {
    // The result is complete before it is assigned, so `from` and `to` may be views into `text`.
    return text = replace(std::as_const(text), from, to);
}

bool VekString::equal(const std::string& text, std::string_view other, bool ignoreCase) {
    return ignoreCase ? toLower(text) == other : text == other;
}

std::vector<std::string> VekString::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) return pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        // Only the view moves forward, not the caller's characters: "a,,b" gives "a", then an
        // empty piece, and "b" is left for the end.
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace vek
