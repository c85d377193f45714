// The game's repeating timers, all run from one tick of the engine's scheduler.
#pragma once

#include <map>

#include "engine/base/Callback.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace engine {
class Scheduler;
}

/// A timer fires at most once a frame; when it has fallen behind it catches up by one interval a frame.
class TimerMgr : public vek::Singleton<TimerMgr, engine::Object> {
public:
    /// What setTimer returns when it refuses; no timer has this id.
    static constexpr int kNoTimer = 0;

    TimerMgr();
    ~TimerMgr() override;

    /// Calls `handler`, which takes the interval as a float or nothing, after `delay` seconds and then every
    /// `interval`, until the timer is removed or `target` dies. A delay of 0 also calls it at once, with 0.
    /// Returns the smallest free id.
    template <class Handler, class T>
    int setTimer(Handler handler, T* target, float interval, float delay = 0) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if (!handler) return addTimer({}, interval, delay);
        }
        return addTimer({target, std::move(handler)}, interval, delay);
    }

    void cancleTimer(int id);
    /// Removes the timers of one target.
    void clearTimer(const engine::Trackable* target);
    /// Removes all timers.
    void clearTimer();

    /// Schedules the tick. Adding the first timer does this.
    void startTimer();
    /// Unschedules the tick and resets the clock. Removing the last timer does this.
    void stopTimer();
    void onTimer(float dt);

    engine::Scheduler* getScheduler() const { return m_scheduler; }
    /// The tick moves to the new scheduler only when a timer is next added to an empty manager.
    void setScheduler(engine::Scheduler* scheduler);

private:
    struct Timer {
        engine::Callback<float> handler;
        float interval;
        float next;
    };

    int addTimer(const engine::Callback<float>& handler, float interval, float delay);
    void stopIfIdle();

    engine::Scheduler* m_scheduler;
    std::map<int, Timer> m_timers;
    float m_clock = 0;  ///< Seconds since the tick was started.
};
