#include "tools/bench/Comparison.h"

#include <algorithm>
#include <chrono>

namespace bench {
namespace {

constexpr int kRounds = 9;
constexpr int kWarmUps = 5;
constexpr int kSamples = 41;

double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double typicalSeconds(const Side& side) {
    const Work work = side();
    for (int i = 0; i < kWarmUps; ++i) work();
    std::vector<double> samples;
    for (int i = 0; i < kSamples; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return median(std::move(samples));
}

}  // namespace

std::vector<Comparison>& comparisons() {
    static std::vector<Comparison> all;
    return all;
}

// The sides take turns, so that whatever else the machine is doing weighs on both alike.
double measureRatio(const Comparison& comparison) {
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double ours = typicalSeconds(comparison.ours);
        ratios.push_back(ours / typicalSeconds(comparison.yardstick));
    }
    return median(std::move(ratios));
}

}  // namespace bench
