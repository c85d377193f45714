// Lays pictures out side by side with their names, for a person to look at.
#pragma once

#include "tools/bake/art/Studio.h"

namespace bake {

/// Takes prepared pictures. Large ones are shown smaller, and sets of pieces are shown stretched.
Bitmap contactSheet(const std::vector<Picture*>& pictures, const Studio& studio, double zoom);

}  // namespace bake
