/*
 * Keeps a list of timers and calls their handlers as frame time passes. Unscheduling merely marks
 * a timer as ended; the end of a tick removes it, so handlers can unschedule while the list is
 * being walked.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame times that add up to an interval on paper fall short of it by rounding.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Scheduler::schedule(Callback<float> handler, float interval, bool paused) {
    add({std::move(handler), interval, false, paused});
}

void Scheduler::scheduleOnce(Callback<float> handler, float delay, bool paused) {
    add({std::move(handler), delay, true, paused});
}

void Scheduler::add(Timer timer) {
    const MethodId method = timer.handler.method();
    // A repeated method keeps its waited time and paused state. Handlers without a method id
    // always get a new timer.
    if (Timer* existing = method ? find(timer.handler.owner(), method) : nullptr) {
        existing->interval = timer.interval;
        return;
    }
    m_timers.push_back(std::make_unique<Timer>(std::move(timer)));
}

Scheduler::Timer* Scheduler::find(const Trackable* owner, MethodId method) const {
    for (const auto& timer : m_timers) {
        if (!timer->ended && timer->handler.matches(owner, method)) return timer.get();
    }
    return nullptr;
}

void Scheduler::unschedule(const Trackable* owner, MethodId method) {
    if (Timer* timer = find(owner, method)) timer->ended = true;
}

void Scheduler::unscheduleAll(const Trackable* owner) {
    for (const auto& timer : m_timers) timer->ended |= timer->handler.belongsTo(owner);
}

bool Scheduler::isScheduled(const Trackable* owner, MethodId method) const {
    return find(owner, method);
}

void Scheduler::setPaused(const Trackable* owner, bool paused) {
    for (const auto& timer : m_timers) {
        if (timer->handler.belongsTo(owner)) timer->paused = paused;
    }
}

void Scheduler::tick(float seconds) {
    // Timers added by a handler wait for the next tick.
    const std::size_t count = m_timers.size();
    for (std::size_t i = 0; i < count && i < m_timers.size(); ++i) advance(*m_timers[i], seconds);

    // Finished timers die only once the list is in order: what their lambdas hold may unschedule things.
    const auto finished = std::ranges::stable_partition(
        m_timers, [](const auto& timer) { return !timer->ended && !timer->handler.expired(); });
    const std::vector dead(std::move_iterator(finished.begin()), std::move_iterator(finished.end()));
    m_timers.erase(finished.begin(), finished.end());
}

void Scheduler::advance(Timer& timer, float seconds) {
    if (timer.ended || timer.paused) return;
    // With an interval of 1 and 2.5 seconds waited, one call is made and 0.5 carries over, while
    // the handler receives the whole 2.5.
    timer.waited += seconds;
    timer.sinceLastCall += seconds;
    if (timer.waited < timer.interval - kTimeTolerance) return;

    // Calls missed during a long frame are not made up for.
    timer.waited =
        timer.interval > 0 ? std::fmod(std::max(0.0, timer.waited - timer.interval), timer.interval) : 0;
    // Set before the call, so that a one-time handler can schedule itself again: find() skips
    // ended timers.
    timer.ended = timer.once;
    timer.handler(static_cast<float>(std::exchange(timer.sinceLastCall, 0)));
}

void Scheduler::clear() {
    // The list is emptied before its timers die, so destructors that reach the scheduler find it
    // empty.
    const auto dead = std::exchange(m_timers, {});
}

}  // namespace engine
