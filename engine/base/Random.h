// The client's one source of chance: different on every run unless it is seeded. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(std::uint32_t seed);

    // 0 to count - 1; 0 when there is nothing to choose from.
    static int below(int count);
    // Both ends included.
    static int between(int low, int high) { return low + below(high - low + 1); }
    // 0 up to, not including, 1.
    static float unit();
    static float range(float low, float high) { return low + (high - low) * unit(); }
};

}  // namespace engine
