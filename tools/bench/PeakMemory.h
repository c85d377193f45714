// Memory figures: each side runs in a process of its own, which reports the most that it ever held.
#pragma once

#include <string>

namespace bench {

// In the child process: runs the side named "FIGURE/ours" or "FIGURE/yardstick", and prints its peak
// resident memory in KiB. Returns the exit code.
int printPeakOfSide(const std::string& figureAndSide);

// A figure in KiB of what the kernel tells of a process's memory, such as "VmRSS" (resident now) or "VmHWM"
// (resident at most): of this process unless given another's id.
long memoryKib(const std::string& field, const std::string& process = "self");

}  // namespace bench
