// keltra-bench: times the engine and the game against yardsticks.

#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "tools/bench/Comparison.h"

namespace {

void printRatios(const std::string& only) {
    for (const bench::Comparison& comparison : bench::comparisons()) {
        if (comparison.name.find(only) == std::string::npos) continue;
        std::printf("%s %.3f %g\n", comparison.name.c_str(), bench::measureRatio(comparison),
                    comparison.bound);
        std::fflush(stdout);
    }
}

void addTiming(const std::string& name, const bench::Side& side) {
    const auto run = [side](benchmark::State& state) {
        const bench::Work work = side();
        for ([[maybe_unused]] auto iteration : state) work();
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

void printTimings(const std::string& only) {
    for (const bench::Comparison& comparison : bench::comparisons()) {
        if (comparison.name.find(only) == std::string::npos) continue;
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
    app.add_flag("--ratios", ratios, "Print 'name value bound' for each figure instead of both sides' times");
    app.add_option("--only", only, "Measure the figures whose name contains this");
    CLI11_PARSE(app, argc, argv);

    int programNameOnly = 1;
    benchmark::Initialize(&programNameOnly, argv);
    ratios ? printRatios(only) : printTimings(only);
}
