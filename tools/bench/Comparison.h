// A figure of the benchmark: the cost of something of ours against a yardstick, measured side by side.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

// Does one unit of work, such as a frame, and returns when it is finished.
using Work = std::function<void()>;
// Sets up what the work needs, which lasts as long as the result. Only one side exists at a time.
using Side = std::function<Work()>;

struct Comparison;
// Takes a figure: our side's measure over that of the yardstick.
using Measure = double (*)(const Comparison&);

// The time of a unit of work.
double timeRatio(const Comparison& comparison);
// The most memory that a process of each side ever held; see PeakMemory.cpp.
double peakMemoryRatio(const Comparison& comparison);
// The time from starting a process of each side to its first frame; see StartTime.cpp.
double startTimeRatio(const Comparison& comparison);

struct Comparison {
    std::string name;
    double bound;  // the ratio should not exceed this
    Side ours;
    Side yardstick;
    Measure measure = timeRatio;
};

std::vector<Comparison>& comparisons();

// The side that "FIGURE/ours" or "FIGURE/yardstick" names, or null.
const Side* sideNamed(const std::string& figureAndSide);

// A file adds its figures with a constant of this type.
struct Registration {
    explicit Registration(Comparison comparison) { comparisons().push_back(std::move(comparison)); }
};

// Runs a part of a unit of work whose time does not count, such as tidying up for the next unit.
void untimed(const std::function<void()>& part);
// The seconds that one unit of the work takes, less its untimed parts.
double secondsOf(const Work& work);

}  // namespace bench
