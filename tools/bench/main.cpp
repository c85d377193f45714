// keltra-bench: times the engine and the game against yardsticks.

#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/bench/Comparison.h"
#include "tools/bench/PeakMemory.h"
#include "tools/bench/RandomPlay.h"
#include "tools/bench/StartTime.h"

namespace {

void printRatios(const std::string& only) {
    for (const bench::Comparison& comparison : bench::comparisons()) {
        if (comparison.name.find(only) == std::string::npos) continue;
        std::printf("%s %.3f %g\n", comparison.name.c_str(), comparison.measure(comparison),
                    comparison.bound);
        std::fflush(stdout);
    }
}

void addTiming(const std::string& name, const bench::Side& side) {
    const auto run = [side](benchmark::State& state) {
        const bench::Work work = side();
        for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(bench::secondsOf(work));
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void printTimings(const std::string& only) {
    for (const bench::Comparison& comparison : bench::comparisons()) {
        if (comparison.name.find(only) == std::string::npos || comparison.measure != bench::timeRatio)
            continue;
        addTiming(comparison.name + "/ours", comparison.ours);
        addTiming(comparison.name + "/yardstick", comparison.yardstick);
    }
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Times the engine and the game against yardsticks."};
    bool ratios = false;
    std::string only;
    std::string peakOf;
    std::string firstFrameOf;
    double randomPlayHours = 0;
    std::uint32_t seed = 1;
    app.add_flag("--ratios", ratios, "Print 'name value bound' for each figure instead of both sides' times");
    app.add_option("--only", only, "Measure the figures whose name contains this");
    app.add_option(
        "--random-play", randomPlayHours,
        "Play at random for so many hours of game time, printing memory and frame time as it goes");
    app.add_option("--seed", seed, "The seed of --random-play");
    // The child process of a memory figure, which runs one side by itself.
    app.add_option("--peak-of", peakOf)->group("");
    // The child process of a start figure.
    app.add_option("--first-frame-of", firstFrameOf)->group("");
    CLI11_PARSE(app, argc, argv);

    if (!peakOf.empty()) return bench::printPeakOfSide(peakOf);
    if (!firstFrameOf.empty()) return bench::printFirstFrameOfSide(firstFrameOf);
    if (randomPlayHours > 0) return bench::playAtRandomFor(randomPlayHours, seed);
    int programNameOnly = 1;
    benchmark::Initialize(&programNameOnly, argv);
    ratios ? printRatios(only) : printTimings(only);
}
