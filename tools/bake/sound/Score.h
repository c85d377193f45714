// A piece of music or a sound effect, read from its short text form into timed notes.
#pragma once

#include <vector>

#include "tools/bake/base/Source.h"
#include "tools/bake/sound/Instruments.h"

namespace bake {

struct Note {
    const Instrument* instrument;
    double start;   ///< Seconds.
    double length;  ///< Seconds until it is released.
    double frequency;
    double gain;
    double pan;  ///< From -1 (left) to 1.
};

struct Score {
    std::vector<Note> notes;
    double length = 0;  ///< Seconds.
    double reverb = 0.2;
    bool loops = false;
};

Score readScore(const SourceFile& file, Problems& problems);

}  // namespace bake
