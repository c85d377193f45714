// The openings of forms and screens, one by one.
#pragma once

#include <string>

namespace bench {

// Opens each form or screen whose name contains `only` so many times after a first, printing the least
// time that one took to its first frame. Returns the exit code.
int printOpeningTimes(const std::string& only, int runs);

}  // namespace bench
