/*
 * Each reading comes either from the system's clocks or from atomic counters that advance() moves,
 * as g_stepped decides.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

std::atomic<bool> g_stepped = false;
std::atomic<std::int64_t> g_wallAtStart = 0;
std::atomic<double> g_elapsed = 0;
std::atomic<double> g_skippedSleep = 0;

}  // namespace

double Clock::now() {
    if (g_stepped) return g_elapsed;
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::wallMilliseconds() {
    // With 1.5 seconds elapsed this is the starting wall time plus 1500.
    if (g_stepped) return g_wallAtStart + std::llround(g_elapsed * 1000);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void Clock::sleep(double seconds, std::stop_token stop) {
    if (g_stepped) {
        g_skippedSleep += seconds;
        return;
    }
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate stays false, so a spurious wake-up goes back to waiting; the time limit or a
    // stop request ends it. The local mutex merely satisfies the interface.
    std::condition_variable_any().wait_for(lock, stop, Seconds(seconds), [] { return false; });
}

void Clock::useSteppedTime(std::int64_t wallMilliseconds) {
    g_wallAtStart = wallMilliseconds;
    g_elapsed = 0;
    g_skippedSleep = 0;
    // Set last, so that a thread which sees the stepped clock also finds its counters reset.
    g_stepped = true;
}

void Clock::useRealTime() {
    g_stepped = false;
}
bool Clock::isStepped() {
    return g_stepped;
}
void Clock::advance(double seconds) {
    g_elapsed += seconds;
}
double Clock::skippedSleep() {
    return g_skippedSleep;
}

}  // namespace engine
