/*
 * Worker threads draw job indexes from one atomic counter until it passes the end of the list. A
 * job that fails is filed under its origin and the others still run.
 */
#include "tools/bake/base/Jobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

namespace bake {

void runJobs(const std::string& title, const std::vector<Job>& jobs, std::ostream& progress) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::seconds kReportInterval{1};

    Problems problems;
    std::atomic<size_t> next = 0;
    std::mutex progressMutex;
    size_t done = 0;
    Clock::time_point lastReport = Clock::now();

    const auto drain = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            problems.guard(jobs[i].origin, jobs[i].work);
            // Guards the count, the time of the last report and the stream, which the workers
            // share.
            const std::lock_guard lock(progressMutex);
            ++done;
            if (Clock::now() - lastReport < kReportInterval) continue;
            lastReport = Clock::now();
            progress << title << " " << done << "/" << jobs.size() << std::endl;
        }
    };
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0, hence the lower bound of one; an empty job list starts no
    // thread.
    const size_t count = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), jobs.size());
    while (workers.size() < count) workers.emplace_back(drain);
    // Joins the workers. This must come before stopIfAny, which reads the messages without a lock.
    workers.clear();
    problems.stopIfAny();
}

}  // namespace bake
