// Runs the slow steps of a bake on all cores and shows how far they are.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/bake/base/Source.h"

namespace bake {

struct Job {
    std::string origin;  ///< Named in the report when the job fails.
    std::function<void()> work;
};

/// Returns when all have run; throws when any of them failed.
void runJobs(const std::string& title, const std::vector<Job>& jobs, std::ostream& progress);

}  // namespace bake
