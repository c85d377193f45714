/*
 * Compares the peak memory of two sides, each in a process of its own. peakMemoryRatio has
 * peakOfChild run this program again with --peak-of; in that process printPeakOfSide does the work
 * and prints one number, which comes back through the pipe. A child that fails ends the
 * measurement with an exception.
 */
#include "tools/bench/PeakMemory.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/bench/Comparison.h"

namespace bench {
namespace {

constexpr int kRounds = 3;
// Units of work that a side does after its setup, so that what a steady state holds counts too.
constexpr int kUnits = 60;

// A fresh process that has executed this program anew, so that nothing of this one counts in its peak.
long peakOfChild(const std::string& figure, const std::string& side) {
    // Resolved here, because /proc/self in the shell that popen starts would mean the shell.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "'" + self + "' --peak-of '" + figure + "/" + side + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child) throw std::runtime_error("could not start " + command);
    long kib = 0;
    const bool read = std::fscanf(child, "%ld", &kib) == 1;
    // Waits for the child to end, so the two sides never run at once.
    const int status = pclose(child);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || kib <= 0) {
        throw std::runtime_error(figure + ": the process of the side '" + side + "' failed");
    }
    return kib;
}

}  // namespace

double peakMemoryRatio(const Comparison& comparison) {
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const long ours = peakOfChild(comparison.name, "ours");
        ratios.push_back(static_cast<double>(ours) / peakOfChild(comparison.name, "yardstick"));
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

int printPeakOfSide(const std::string& figureAndSide) {
    const Side* side = sideNamed(figureAndSide);
    if (!side) {
        std::fprintf(stderr, "no such side: %s\n", figureAndSide.c_str());
        return 2;
    }
    {
        // The work ends with this block, before the peak is read. VmHWM is a high-water mark, so
        // what is freed here still counts.
        const Work work = (*side)();
        for (int unit = 0; unit < kUnits; ++unit) work();
    }
    // The parent reads the first thing on stdout as the number, so a side must not print there
    // itself.
    std::printf("%ld\n", memoryKib("VmHWM"));
    return 0;
}

long memoryKib(const std::string& field, const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        // From "VmHWM:   5120 kB" this gives 5120, as stol skips the blanks and stops at the unit.
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    }
    throw std::runtime_error("the kernel tells no " + field + " of process " + process);
}

}  // namespace bench
