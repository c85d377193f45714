/*
 * Works on zero-terminated text, mostly by letting VekString make a changed copy and then writing
 * that copy into the caller's buffer. Because the copy is complete before the buffer is touched,
 * the functions that change text also accept a buffer that holds the text itself. Numbers are read
 * here, both kinds through digitsValue.
 */
#include "tarsex/tarsex_utils/VekCString.h"

#include <algorithm>
#include <string>

#include "tarsex/tarsex_utils/VekString.h"

namespace vek {
namespace {

/// An unsigned `Number` wraps on a text that is too long, where a signed one would overflow.
template <class Number>
Number digitsValue(std::string_view digits) {
    Number value = 0;
    // "407" goes through 4 and 40 to 407.
    for (char c : digits) value = value * 10 + static_cast<Number>(c - '0');
    return value;
}

void copyZeroFilled(char* buffer, unsigned size, const std::string& text) {
    // copy writes the text and a single zero, so the rest of the buffer has to be cleared
    // beforehand.
    std::fill_n(buffer, size, '\0');
    VekCString::copy(buffer, size, text);
}

}  // namespace

bool VekCString::isDigit(const char* text) {
    return VekString::isDigit(text);
}

bool VekCString::isWhiteSpace(const char* text) {
    return std::string_view(text).find_first_not_of(" \t\n\r") == std::string_view::npos;
}

bool VekCString::isStartsWidth(const char* text, const char* prefix) {
    return std::string_view(text).starts_with(prefix);
}

bool VekCString::isEndsWidth(const char* text, const char* suffix) {
    return std::string_view(text).ends_with(suffix);
}

int VekCString::string2Int(const char* text) {
    const bool negative = *text == '-';
    const auto magnitude = digitsValue<unsigned>(negative ? text + 1 : text);
    // Negating while still unsigned also covers the smallest int: 2147483648 does not fit a
    // positive int, but 0u minus it converts to -2147483648.
    return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

double VekCString::string2Double(const char* text) {
    std::string_view number = text;
    if (number.find('.') == std::string_view::npos) return string2Int(text);

    // The text holds a point from here on, so it is not empty and front() is defined.
    const bool negative = number.front() == '-';
    if (negative || number.front() == '+') number.remove_prefix(1);
    // The point is searched for again because removing a sign shifts it by one.
    const size_t point = number.find('.');
    double value = digitsValue<double>(number.substr(0, point));
    double divisor = 1;
    for (char digit : number.substr(point + 1)) {
        divisor *= 10;
        // "-2.75" goes from 2 to 2 + 7/10 and then adds 5/100; the sign is applied at the end.
        value += (digit - '0') / divisor;
    }
    return negative ? -value : value;
}

void VekCString::copy(char* buffer, unsigned size, std::string_view text) {
    // The inner copy returns how many characters it wrote, at most size - 1, and the zero goes
    // right behind them: "abcdef" in a buffer of 4 becomes "abc". A size of 0 has no room even for
    // the zero, and size - 1 would wrap.
    if (size > 0) buffer[text.copy(buffer, size - 1)] = '\0';
}

void VekCString::toUpper(char* buffer, unsigned size, const char* text) {
    copy(buffer, size, VekString::toUpper(text));
}

void VekCString::toLower(char* buffer, unsigned size, const char* text) {
    copy(buffer, size, VekString::toLower(text));
}

void VekCString::ltrim(char* buffer, unsigned size, const char* text) {
    copy(buffer, size, VekString::ltrim(text));
}

void VekCString::rtrim(char* buffer, unsigned size, const char* text) {
    copyZeroFilled(buffer, size, VekString::rtrim(text));
}

void VekCString::trim(char* buffer, unsigned size, const char* text) {
    copyZeroFilled(buffer, size, VekString::trim(text));
}

void VekCString::replace(char* buffer, unsigned size, const char* text, const char* from, const char* to) {
    copy(buffer, size, VekString::replace(text, from, to));
}

}  // namespace vek
