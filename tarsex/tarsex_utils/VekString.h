// Helpers for byte strings: conversion, case, trimming, replacing, splitting and joining.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vek {

/// No operation knows about multi-byte characters, and "space" means ' ' alone. The overloads that take a
/// non-const string change it in place and return it; the others return a changed copy.
class VekString {
public:
    VekString() = delete;

    static std::string int2String(int value);
    /// Six decimals, cut to 15 characters.
    static std::string double2String(double value);

    /// True for the empty string too.
    static bool isDigit(std::string_view text);

    static std::string toUpper(const std::string& text);
    static std::string& toUpper(std::string& text);
    static std::string toLower(const std::string& text);
    static std::string& toLower(std::string& text);

    static std::string ltrim(const std::string& text);
    static std::string& ltrim(std::string& text);
    static std::string rtrim(const std::string& text);
    static std::string& rtrim(std::string& text);
    static std::string trim(const std::string& text);
    static std::string& trim(std::string& text);

    /// Replaces every occurrence; inserted text is not searched again. An empty `from` matches nothing.
    static std::string replace(const std::string& text, std::string_view from, std::string_view to);
    static std::string& replace(std::string& text, std::string_view from, std::string_view to);

    /// With `ignoreCase` only `text` is folded, so pass `other` in lower case.
    static bool equal(const std::string& text, std::string_view other, bool ignoreCase);

    /// Appends the pieces of `text`, empty ones included: n separators give n + 1 pieces. An empty
    /// separator appends nothing.
    template <template <class...> class List>
    static void split(List<std::string>& out, std::string_view text, std::string_view separator,
                      bool trimPieces) {
        for (std::string& piece : split(text, separator)) {
            if (trimPieces) trim(piece);
            out.push_back(std::move(piece));
        }
    }

    /// The untrimmed pieces of `text`.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);

    template <class Iterator>
    static std::string join(std::string_view separator, Iterator first, Iterator last) {
        std::string joined;
        for (Iterator piece = first; piece != last; ++piece) {
            if (piece != first) joined += separator;
            joined += *piece;
        }
        return joined;
    }
};

}  // namespace vek
