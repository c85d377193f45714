// Calls handlers every frame, at intervals or once. Nodes reach it through their own schedule().
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

// A handler gets the seconds since its last call. It may schedule and unschedule freely, and its timer ends
// with its object. What is scheduled during a tick first counts in the next.
class Scheduler {
public:
    // An interval of 0 means every frame. Scheduling a member function again only changes its interval.
    void schedule(Callback<float> handler, float interval = 0, bool paused = false);
    void scheduleOnce(Callback<float> handler, float delay, bool paused = false);

    void unschedule(const Trackable* owner, MethodId method);
    void unscheduleAll(const Trackable* owner);
    bool isScheduled(const Trackable* owner, MethodId method) const;
    // Stops or restarts the time of the owner's present timers.
    void setPaused(const Trackable* owner, bool paused);

    void tick(float seconds);
    void clear();

private:
    struct Timer {
        Callback<float> handler;
        double interval = 0;
        bool once = false;
        bool paused = false;
        bool ended = false;
        double waited = 0;  // towards the next call; keeps the remainder so that a period does not drift
        double sinceLastCall = 0;
    };

    void add(Timer timer);
    Timer* find(const Trackable* owner, MethodId method) const;
    static void advance(Timer& timer, float seconds);

    std::vector<std::unique_ptr<Timer>> m_timers;
};

}  // namespace engine
