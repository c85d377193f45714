// The band: each instrument is a few overtones and some noise under an envelope.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct Instrument {
    struct Overtone {
        double ratio;
        double level;
    };

    std::vector<Overtone> overtones;
    double attack = 0.004;  ///< Seconds.
    double decay = 0;       ///< How fast the note dies away while it is held, per second.
    double damping = 0;     ///< How much faster each higher overtone does.
    double release = 0.15;  ///< Seconds.
    double vibrato = 0;     ///< As a share of the frequency.
    double chorus = 0;      ///< Detuning of a second player, likewise.
    double frequency = 0;   ///< A drum's own pitch, which middle C plays.
    double drop = 0;        ///< How far above its pitch a drum starts.
    double noise = 0;
    double noiseLow = 0;  ///< The band of the noise, in hertz.
    double noiseHigh = 0;
};

/// Throws when there is none of that name.
const Instrument& findInstrument(const std::string& name);

}  // namespace bake
