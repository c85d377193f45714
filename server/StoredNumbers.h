// The numbers that the saved game holds: the ranges within which a record's gate takes them as whole, and
// arithmetic that no stored value can carry outside its type, so that a number that passes the type but not
// the game is a wrong result at worst, never undefined.
#pragma once

#include <json/value.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "server/Tables.h"

namespace server {

/// The largest count or balance that a record holds, nine digits as the counter bars show them: a sum of
/// two stays within an int.
inline constexpr int kLargestCount = 999'999'999;

/// The latest time, in seconds since the epoch, that a record holds: that of the latest clock that the
/// server reads, in milliseconds of 64 bits. A time is a whole number of 64 bits, unlike the record's other
/// numbers, and the difference of two stays within them.
inline constexpr std::int64_t kLatestTime = std::numeric_limits<std::int64_t>::max() / 1000;
/// The earliest: a record dates what it was given before a clock near the epoch back from it.
inline constexpr std::int64_t kEarliestTime = -kLatestTime;

/// The highest level of a curve whose rows are the levels from 1, such as adv_upgrade_exp for the player and
/// the teammates, and ship_level_up for ships.
int topLevel(const Tables& tables, const std::string& curve);

/// `value` when it is a whole number from `lowest` to `highest`. Otherwise refuses the command, which
/// `readRecord` (Records.h) and `Realm::readsShared` take for damage of the record being read.
int storedNumber(const Json::Value& value, int lowest, int highest, const std::string& what);

/// The int nearest to `value`: for a sum or a product of stored numbers, worked out in 64 bits.
constexpr int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The int nearest to `value` towards zero, 0 for what is no number: for a growth by a factor.
int saturated(double value);

}  // namespace server
