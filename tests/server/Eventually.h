// Waiting for what other threads do, by the order of events rather than by a time that a busy machine can
// run past.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace server {

/// Whether `happened` holds within a minute, which only a fault can outlast.
inline bool eventually(const std::function<bool()>& happened) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!happened()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace server
