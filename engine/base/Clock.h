// The one source of time. The game runs on the real clock; tests and tools step it by hand.
#pragma once

#include <cstdint>
#include <ctime>
#include <stop_token>

namespace engine {

// Safe to use from any thread.
class Clock {
public:
    // Seconds since an arbitrary moment; never runs backwards.
    static double now();
    // Time since 1970.
    static std::int64_t wallMilliseconds();
    static std::time_t wallSeconds() { return wallMilliseconds() / 1000; }

    // Waits, unless a stop is requested meanwhile. The stepped clock neither waits nor moves.
    static void sleep(double seconds, std::stop_token stop = {});

    // Freezes the clock at the given wall time; from now on only advance() moves it.
    static void useSteppedTime(std::int64_t wallMilliseconds);
    static void useRealTime();
    static bool isStepped();
    static void advance(double seconds);
    // The seconds of sleep that were asked for and skipped since useSteppedTime().
    static double skippedSleep();
};

}  // namespace engine
