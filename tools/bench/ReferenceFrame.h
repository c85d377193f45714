// The frame that drawing is measured by: two full-window layers and 300 moving sprites at 960 x 640.
#pragma once

#include "tools/bench/Comparison.h"

namespace bench {

// The three ways to draw it, all from the same sheet.
Work engineFrame();
Work handWrittenFrame();
Work sdlRendererFrame();

}  // namespace bench
