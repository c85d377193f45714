/*
 * Converts between a parameter map and a URL's query string. Building escapes the values but
 * copies keys and separator as they are, so keys must not contain characters with a meaning in a
 * query. Parsing splits at "&" and then at the first "=", and unescapes only the value. It gives
 * up on the first faulty pair rather than return part of the map.
 */
#include "protocol/Query.h"

#include <algorithm>
#include <charconv>

namespace protocol {
namespace {

bool needsEscape(unsigned char byte) {
    // A second "?" is legal in a URL, but the server's HTTP library refuses the request line.
    constexpr std::string_view kReserved = "&=#%+?";
    return byte <= ' ' || byte > '~' || kReserved.find(static_cast<char>(byte)) != std::string_view::npos;
}

void appendEscaped(std::string& query, std::string_view value) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        if (needsEscape(byte)) {
            query += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
        } else {
            query += character;
        }
    }
}

std::optional<std::string> unescape(std::string_view text) {
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            value += text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        // Both characters must be hex digits: "%4G" stops after the 4, and "%4" at the end of the
        // text is too short.
        if (digits.size() != 2 ||
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end()) {
            return std::nullopt;
        }
        value += static_cast<char>(byte);
        i += digits.size();
    }
    return value;
}

}  // namespace

std::string buildQuery(const ParamMap& params, std::string_view separator) {
    std::string query;
    for (const auto& [key, value] : params) {
        if (!query.empty()) query += separator;
        query += key;
        query += '=';
        appendEscaped(query, value);
    }
    return query;
}

std::optional<ParamMap> parseUrlQuery(std::string_view url) {
    // A URL without "?" gives nothing, while one that ends in "?" gives an empty map.
    const std::size_t mark = url.find('?');
    if (mark == std::string_view::npos) return std::nullopt;

    ParamMap params;
    for (std::string_view rest = url.substr(mark + 1); !rest.empty();) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        // The last pair has no "&" behind it, hence the minimum: "b=2" takes 3 characters, not 4.
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));

        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto value = unescape(pair.substr(equals + 1));
        if (!value || !params.emplace(pair.substr(0, equals), std::move(*value)).second) return std::nullopt;
    }
    return params;
}

}  // namespace protocol
