#include "server/Params.h"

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

bool isUtf8Text(const std::string& text) {
    int owed = 0;
    for (const char character : text) {
        // The leading one bits tell a byte's part: none for ASCII, one to continue, two to four to begin.
        const int marks = std::countl_one(static_cast<unsigned char>(character));
        if (character == '\0' || marks > 4 || (marks == 1) != (owed > 0)) return false;
        owed = marks > 1 ? marks - 1 : owed - marks;
    }
    return owed == 0;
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

int Params::integerOr(const std::string& key, int fallback) const {
    return has(key) ? integer(key) : fallback;
}

std::vector<std::string> Params::list(const std::string& key, char separator) const {
    std::vector<std::string> pieces;
    std::istringstream stream(text(key));
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

}  // namespace server
