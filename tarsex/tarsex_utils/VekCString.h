// Helpers for C strings and caller-owned buffers.
#pragma once

#include <string_view>

namespace vek {

/// A buffer's `size` includes the terminating zero. Output is cut to fit and is always terminated.
class VekCString {
public:
    VekCString() = delete;

    static bool isDigit(const char* text);
    /// True when there is nothing but spaces, tabs and line breaks.
    static bool isWhiteSpace(const char* text);
    static bool isStartsWidth(const char* text, const char* prefix);
    static bool isEndsWidth(const char* text, const char* suffix);

    /// Reads decimal digits after an optional '-'. Nothing is checked: other text gives a meaningless
    /// value, and the empty string 0.
    static int string2Int(const char* text);
    /// Reads an optional sign, digits, a point and more digits; without a point it is string2Int.
    static double string2Double(const char* text);

    static void copy(char* buffer, unsigned size, std::string_view text);
    static void toUpper(char* buffer, unsigned size, const char* text);
    static void toLower(char* buffer, unsigned size, const char* text);
    static void ltrim(char* buffer, unsigned size, const char* text);
    /// rtrim and trim also zero the unused rest of the buffer.
    static void rtrim(char* buffer, unsigned size, const char* text);
    static void trim(char* buffer, unsigned size, const char* text);
    static void replace(char* buffer, unsigned size, const char* text, const char* from, const char* to);
};

}  // namespace vek
