#include "server/Params.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "server/Refusal.h"
#include "server/Utf8.h"

namespace server {
namespace {

constexpr std::size_t kMaxTextBytes = 1024;

[[noreturn]] void refuseParameter(const std::string& key, const char* fault) {
    refuse(protocol::ACK_BAD_PARAMETER, "parameter '" + key + "' " + fault);
}

}  // namespace

const std::string& Params::text(const std::string& key) const {
    const auto found = m_values.find(key);
    if (found == m_values.end()) refuseParameter(key, "is missing");
    if (found->second.size() > kMaxTextBytes) refuseParameter(key, "is too long");
    if (!decodeUtf8(found->second)) refuseParameter(key, "is not text");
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
