// Start figures: each side runs in a fresh process, which tells when it showed its first frame.
#pragma once

#include <string>

namespace bench {

// Called by a side of a start figure, in its setup, once its first frame is shown.
void markFirstFrame();

// A folder that lasts for all the processes of one figure, for what a side writes, such as a profile.
std::string scratchFolder();

// In the child process: runs the side named "FIGURE/ours" or "FIGURE/yardstick", and prints the steady
// clock's nanoseconds at its first frame. Returns the exit code.
int printFirstFrameOfSide(const std::string& figureAndSide);

}  // namespace bench
