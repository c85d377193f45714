#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void Random::seed(std::uint32_t seed) {
    generator().seed(seed);
}

// The standard distributions differ between libraries, and a seed should replay the same everywhere.
int Random::below(int count) {
    return count > 0 ? static_cast<int>(generator()() % count) : 0;
}

float Random::unit() {
    return static_cast<float>(generator()() >> 8) / (1 << 24);
}

}  // namespace engine
