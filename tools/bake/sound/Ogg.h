// Encodes samples as Ogg Vorbis.
#pragma once

#include <string>

#include "tools/bake/sound/Synth.h"

namespace bake {

std::string encodeOgg(const Stereo& samples);

}  // namespace bake
