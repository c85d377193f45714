/*
 * Turns two pieces of work into one ratio of their times. timeRatio sets up and times our side,
 * lets it go, does the same with the yardstick, and takes the median over its rounds, as
 * typicalSeconds does over single units. Registered figures share the list of comparisons(), which
 * sideNamed searches.
 */
#include "tools/bench/Comparison.h"

#include <algorithm>
#include <chrono>

namespace bench {
namespace {

constexpr int kRounds = 9;
constexpr int kWarmUps = 5;
constexpr int kSamples = 41;

using Clock = std::chrono::steady_clock;

// Only grows; secondsOf takes the difference over one unit, so nothing resets it.
Clock::duration untimedSoFar{};

double median(std::vector<double> values) {
    // Needs at least one value. The counts used here are odd, so 41 samples give index 20, the
    // true middle.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double typicalSeconds(const Side& side) {
    const Work work = side();
    for (int i = 0; i < kWarmUps; ++i) work();
    std::vector<double> samples;
    for (int i = 0; i < kSamples; ++i) samples.push_back(secondsOf(work));
    return median(std::move(samples));
}

}  // namespace

std::vector<Comparison>& comparisons() {
    // Local to the function, so that it exists before the first registration, whichever file's
    // constants are initialised first.
    static std::vector<Comparison> all;
    return all;
}

const Side* sideNamed(const std::string& figureAndSide) {
    const auto slash = figureAndSide.rfind('/');
    if (slash == std::string::npos) return nullptr;
    const std::string figure = figureAndSide.substr(0, slash), side = figureAndSide.substr(slash + 1);
    const auto found = std::ranges::find(comparisons(), figure, &Comparison::name);
    if (found == comparisons().end()) return nullptr;
    // Points into the list, so it holds only until another figure is registered.
    if (side == "ours") return &found->ours;
    return side == "yardstick" ? &found->yardstick : nullptr;
}

void untimed(const std::function<void()>& part) {
    const auto start = Clock::now();
    part();
    untimedSoFar += Clock::now() - start;
}

double secondsOf(const Work& work) {
    const auto untimedBefore = untimedSoFar;
    const auto start = Clock::now();
    work();
    // A unit of 10 ms that spent 4 ms in untimed() counts as 6 ms.
    return std::chrono::duration<double>(Clock::now() - start - (untimedSoFar - untimedBefore)).count();
}

// The sides take turns, so that whatever else the machine is doing weighs on both alike.
double timeRatio(const Comparison& comparison) {
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double ours = typicalSeconds(comparison.ours);
        ratios.push_back(ours / typicalSeconds(comparison.yardstick));
    }
    return median(std::move(ratios));
}

}  // namespace bench
