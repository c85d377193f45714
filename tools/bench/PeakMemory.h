// Memory figures: each side runs in a process of its own, which reports the most that it ever held.
#pragma once

#include <string>

namespace bench {

// In the child process: runs the side named "FIGURE/ours" or "FIGURE/yardstick", and prints its peak
// resident memory in KiB. Returns the exit code.
int printPeakOfSide(const std::string& figureAndSide);

}  // namespace bench
