#include "server/Params.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <sstream>

#include "server/Refusal.h"

namespace server {
namespace {

constexpr std::size_t kMaxTextBytes = 1024;

[[noreturn]] void refuseParameter(const std::string& key, const char* fault) {
    refuse(protocol::ACK_BAD_PARAMETER, "parameter '" + key + "' " + fault);
}

/// Well-formed UTF-8: each character in its shortest form, no surrogate, nothing beyond U+10FFFF.
bool isUtf8Text(const std::string& text) {
    // The smallest character that needs as many bytes, by the number of continuation bytes.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits tell a byte's part: none for ASCII, one to continue, two to four to begin.
        const int marks = std::countl_one(lead);
        if (lead == 0 || marks == 1 || marks > 4) return false;
        const int following = marks == 0 ? 0 : marks - 1;
        if (text.size() - at < static_cast<std::size_t>(following)) return false;

        char32_t character = lead & (0x7F >> marks);
        for (int k = 0; k < following; ++k) {
            const auto next = static_cast<unsigned char>(text[at++]);
            if (std::countl_one(next) != 1) return false;
            character = character << 6 | (next & 0x3F);
        }
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character < kShortest[following] || isSurrogate || character > 0x10FFFF) return false;
    }
    return true;
}

}  // namespace

const std::string& Params::text(const std::string& key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) refuseParameter(key, "is missing");
    if (found->second.size() > kMaxTextBytes) refuseParameter(key, "is too long");
    if (!isUtf8Text(found->second)) refuseParameter(key, "is not text");
    return found->second;
}

std::string Params::textOr(const std::string& key, const std::string& fallback) const {
    return has(key) ? text(key) : fallback;
}

int Params::integer(const std::string& key, int least, int most) const {
    const std::string_view digits = text(key);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc{} || end != digits.end()) refuseParameter(key, "is not a whole number");
    if (value < least || value > most) refuseParameter(key, "is out of range");
    return value;
}

int Params::integerOr(const std::string& key, int fallback, int least, int most) const {
    return has(key) ? integer(key, least, most) : fallback;
}

int Params::count(const std::string& key, int most) const {
    return integer(key, 1, std::min(most, kMostCount));
}

std::vector<std::string> Params::list(const std::string& key, char separator) const {
    std::vector<std::string> pieces;
    std::istringstream stream(text(key));
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

}  // namespace server
