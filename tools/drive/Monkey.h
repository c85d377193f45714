// Random play: looks for crashes, assertions and dead ends where no journey goes.
#pragma once

#include <cstdint>

namespace drive {

class Driver;

struct MonkeyOptions {
    int steps = 0;
    std::uint32_t seed = 1;
    /// One request in ten is dropped, delayed, refused or cut short.
    bool faults = false;
};

/// Plays on from a login. A `Failure` names the seed and the last steps.
void playAtRandom(Driver& driver, const MonkeyOptions& options);

}  // namespace drive
