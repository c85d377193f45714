/*
 * Draws from one 64-bit engine and scales each draw to a range, a fraction or a weighted choice,
 * so the order of calls decides later results.
 */
#include "server/Random.h"

#include <numeric>
#include <stdexcept>

namespace server {

int Random::between(int least, int most) {
    if (most <= least) return least;
    // Widened before subtracting, since the width of the full int range does not fit in an int.
    const auto span = static_cast<std::size_t>(std::int64_t{most} - least + 1);
    return static_cast<int>(least + static_cast<std::int64_t>(index(span)));
}

std::size_t Random::index(std::size_t count) {
    if (count == 0) throw std::logic_error("nothing to choose from");
    return m_engine() % count;
}

double Random::fraction() {
    // Keeps the top 53 bits, which a double holds exactly, so rounding cannot reach 1.
    return static_cast<double>(m_engine() >> 11) * 0x1p-53;
}

// With weights 2, 0, 3 a roll of 2 passes over both first entries and gives 2.
std::size_t Random::weighted(const std::vector<int>& weights) {
    auto roll = static_cast<int>(index(std::accumulate(weights.begin(), weights.end(), 0)));
    std::size_t chosen = 0;
    while (roll >= weights[chosen]) roll -= weights[chosen++];
    return chosen;
}

}  // namespace server
