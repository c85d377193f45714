// Countdowns and percentages as the screens show them.
#pragma once

#include <string>

/// "05:09", or "01:05:09" from one hour up.
std::string formatTimeInSecond(unsigned seconds);
/// The same into a buffer of `size` bytes, cut to fit. Returns the length of the whole text.
int formatTimeInSecond(unsigned seconds, char* buffer, unsigned size);

/// A rate with two decimals, as the cards show growth: "1.25".
std::string formatTwoDecimals(double value);

/// `value` is in hundredths of a percent: 150 gives "1.5%".
std::string formatAttributeInPercent(int value);
