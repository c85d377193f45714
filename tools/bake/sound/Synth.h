// Plays a score into samples.
#pragma once

#include <array>
#include <vector>

#include "tools/bake/sound/Score.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

using Stereo = std::array<std::vector<float>, 2>;

/// A looping score comes out exactly as long as it is, with its last echoes mixed into its start.
Stereo synthesise(const Score& score);

}  // namespace bake
