/*
 * Checks numbers read from records against a range, and narrows computed ones to int.
 * `storedNumber` refuses what does not fit, while `saturated` settles for the nearest bound.
 */
#include "server/StoredNumbers.h"

#include <cmath>

#include "server/Refusal.h"

namespace server {

int topLevel(const Tables& tables, const std::string& curve) {
    return static_cast<int>(tables.table(curve).size());
}

int storedNumber(const Json::Value& value, int lowest, int highest, const std::string& what) {
    // A whole number that a double holds, such as 3.0, reads as it is.
    require(value.isIntegral() && value.isInt64(), what + " is no whole number");
    const std::int64_t number = value.asInt64();
    require(number >= lowest && number <= highest, what + " is " + std::to_string(number) + ", outside " +
                                                       std::to_string(lowest) + " to " +
                                                       std::to_string(highest));
    return static_cast<int>(number);
}

int saturated(double value) {
    // `std::clamp` would hand a NaN through, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Clamping before the cast keeps it defined: 3e9 becomes 2147483647, and 2.9 is cut to 2.
    return static_cast<int>(std::clamp(value, kLowest, kHighest));
}

}  // namespace server
