// keltra-bench: times the engine and the game against yardsticks.

#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/bench/Comparison.h"
#include "tools/bench/FormOpenings.h"
#include "tools/bench/PeakMemory.h"
#include "tools/bench/RandomPlay.h"
#include "tools/bench/ServerFlood.h"
#include "tools/bench/StartTime.h"

namespace {

// Needs at least one run, which the check on --runs ensures. With an even number it takes the
// upper of the middle two: of 4 sorted values, the third.
double medianOf(int runs, const bench::Comparison& comparison) {
    std::vector<double> values;
    for (int run = 0; run < runs; ++run) values.push_back(comparison.measure(comparison));
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Returns whether every figure measured stays within its bound.
bool printRatios(const std::string& only, int runs) {
    bool withinBounds = true;
    for (const bench::Comparison& comparison : bench::comparisons()) {
        // An empty `only` is found in every name, so without --only no figure is skipped.
        if (comparison.name.find(only) == std::string::npos) continue;
        const double value = medianOf(runs, comparison);
        // A value equal to the bound still passes.
        const bool within = value <= comparison.bound;
        std::printf("%s %.3f %g%s\n", comparison.name.c_str(), value, comparison.bound,
                    within ? "" : " over its bound");
        // Figures can take long, so each line is pushed out as soon as it is known, even into a
        // pipe.
        std::fflush(stdout);
        // One figure over its bound does not end the loop: the rest are still measured and
        // printed.
        withinBounds = withinBounds && within;
    }
    return withinBounds;
}

// The closure keeps its own copy of the side, because the library calls it only later, from
// RunSpecifiedBenchmarks. UseManualTime makes the library count the seconds passed to
// SetIterationTime instead of its own clock.
void addTiming(const std::string& name, const bench::Side& side) {
    const auto run = [side](benchmark::State& state) {
        // The setup stays outside the loop, so it is not counted. The library may call this
        // function several times while it looks for an iteration count, and each call sets the
        // side up afresh.
        const bench::Work work = side();
        for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(bench::secondsOf(work));
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// Lists only figures measured by timeRatio, whose sides can be timed within this process. Figures
// with another measure show up under --ratios alone.
void printTimings(const std::string& only) {
    for (const bench::Comparison& comparison : bench::comparisons()) {
        if (comparison.name.find(only) == std::string::npos || comparison.measure != bench::timeRatio)
            continue;
        addTiming(comparison.name + "/ours", comparison.ours);
        addTiming(comparison.name + "/yardstick", comparison.yardstick);
    }
    // Runs what was registered above, so it has to come after the loop.
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace

// Reads the options, then runs a single mode: the first one asked for in the order of the tests
// below. With none, it prints both sides' times.
int main(int argc, char** argv) {
    CLI::App app{"Times the engine and the game against yardsticks."};
    bool ratios = false;
    std::string only;
    std::string peakOf;
    std::string firstFrameOf;
    double randomPlayHours = 0;
    std::uint32_t seed = 1;
    int runs = 1;
    app.add_flag(
        "--ratios", ratios,
        "Print 'name value bound' for each figure instead of both sides' times, and fail when one is over");
    app.add_option(
           "--runs", runs,
           "With --ratios, print the median of so many measurements of each figure; with --server-flood, "
           "flood the same server so many times, each time from new clients")
        ->check(CLI::PositiveNumber);
    app.add_option("--only", only, "Measure the figures whose name contains this");
    app.add_option(
        "--random-play", randomPlayHours,
        "Play at random for so many hours of game time, printing memory and frame time as it goes");
    app.add_option("--seed", seed, "The seed of --random-play");
    // Zero means that no flood was asked for; the check lets only positive numbers in from the
    // command line.
    int floodRequests = 0;
    int floodClients = 20;
    std::string floodCommand;
    int floodStoredRoles = 0;
    app.add_option("--server-flood", floodRequests,
                   "Send so many requests to keltra-server from many clients at once, printing its memory "
                   "and rate as it goes, and fail when its memory passes its bound")
        ->check(CLI::PositiveNumber);
    app.add_option("--clients", floodClients, "The clients of --server-flood")
        ->check(CLI::Range(1, 26 * 26))
        ->capture_default_str();
    app.add_option("--command", floodCommand, "Flood with only this command of the mix, such as synchData");
    app.add_option("--stored-roles", floodStoredRoles,
                   "Before --server-flood, write so many played roles into the server's database")
        ->check(CLI::NonNegativeNumber);
    std::string openingsOf;
    // The option itself is kept because its text may rightly be empty, so only its count tells
    // whether it was given.
    const CLI::Option* openings = app.add_option(
        "--openings", openingsOf,
        "Open each form or screen whose name contains this (all of them with \"\") --runs times, printing "
        "the least time of an opening");
    // The child process of a memory figure, which runs one side by itself.
    app.add_option("--peak-of", peakOf)->group("");
    // The child process of a start figure.
    app.add_option("--first-frame-of", firstFrameOf)->group("");
    // On a bad option, and for --help, this macro prints the message and returns from main.
    CLI11_PARSE(app, argc, argv);

    // The two child modes are tested first. Their output is read by the parent process, so nothing
    // else may be printed before them.
    if (!peakOf.empty()) return bench::printPeakOfSide(peakOf);
    if (!firstFrameOf.empty()) return bench::printFirstFrameOfSide(firstFrameOf);
    if (openings->count() > 0) return bench::printOpeningTimes(openingsOf, runs);
    if (randomPlayHours > 0) return bench::playAtRandomFor(randomPlayHours, seed);
    if (floodRequests > 0)
        return bench::floodServer(floodRequests, floodClients, runs, floodCommand, floodStoredRoles);
    // The library is shown a count of one, the program's name, so that it does not meet options
    // which CLI11 has already handled. It takes a pointer because it may change the count.
    int programNameOnly = 1;
    benchmark::Initialize(&programNameOnly, argv);
    // Turns the result into the exit code: 1 when a figure is over its bound, so that a script can
    // tell.
    if (ratios) return printRatios(only, runs) ? 0 : 1;
    printTimings(only);
}
