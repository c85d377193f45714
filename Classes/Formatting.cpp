/*
 * Turns numbers into short display texts through fixed stack buffers; the string form of the
 * countdown calls the buffer form.
 */
#include "Classes/Formatting.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr unsigned kSecondsPerMinute = 60;
constexpr unsigned kSecondsPerHour = 3600;
constexpr unsigned kTextCapacity = 16;

}  // namespace

std::string formatTimeInSecond(unsigned seconds) {
    char text[kTextCapacity];
    formatTimeInSecond(seconds, text, kTextCapacity);
    return text;
}

int formatTimeInSecond(unsigned seconds, char* buffer, unsigned size) {
    // The 16-bit cast holds hours to five digits, so the longest text, 65535:59:59, has 11
    // characters and fits kTextCapacity.
    const unsigned hours = static_cast<std::uint16_t>(seconds / kSecondsPerHour);
    // 3909 seconds leave 309 after the full hour, which gives 5 minutes; the rest is 9.
    const unsigned minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    const unsigned rest = seconds % kSecondsPerMinute;
    if (hours == 0) return std::snprintf(buffer, size, "%02u:%02u", minutes, rest);
    return std::snprintf(buffer, size, "%02u:%02u:%02u", hours, minutes, rest);
}

std::string formatTwoDecimals(double value) {
    char text[kTextCapacity * 2];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string formatAttributeInPercent(int value) {
    char text[kTextCapacity];
    // 1234 becomes 12.34 and prints as 12.3%.
    std::snprintf(text, kTextCapacity, "%.1f%%", static_cast<float>(value) / 100.0f);
    return text;
}
