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

struct Comparison {
    std::string name;
    double bound;  // the ratio should not exceed this
    Side ours;
    Side yardstick;
};

std::vector<Comparison>& comparisons();

// A file adds its figures with a constant of this type.
struct Registration {
    explicit Registration(Comparison comparison) { comparisons().push_back(std::move(comparison)); }
};

// The time of our side over that of the yardstick.
double measureRatio(const Comparison& comparison);

}  // namespace bench
