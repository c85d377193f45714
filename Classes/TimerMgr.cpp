/*
 * Runs repeating timers from one scheduler callback, onTimer, which adds up frame time and calls
 * each timer whose `next` the clock has reached. The first timer added schedules the callback.
 * Removing the last one unschedules it and sets the clock back to 0.
 */
#include "Classes/TimerMgr.h"

#include "engine/scene/Director.h"
#include "tarsex/tarsex_utils/Log.h"

TimerMgr::TimerMgr() : m_scheduler(&engine::Director::instance().scheduler()) {}

TimerMgr::~TimerMgr() {
    stopTimer();
}

int TimerMgr::addTimer(const engine::Callback<float>& handler, float interval, float delay) {
    if (!handler) {
        Log::assertError("timer handler is not allow empty.");
        return kNoTimer;
    }
    if (m_timers.empty()) startTimer();
    // Freed ids are reused: with 1 and 3 taken the next is 2, so callers must forget a cancelled
    // id.
    int id = 1;
    while (m_timers.contains(id)) ++id;
    m_timers.emplace(id, Timer{handler, interval, m_clock + delay});
    // Called through the parameter and not the stored copy, because the handler may remove its own
    // timer.
    if (delay == 0) handler(0);
    return id;
}

void TimerMgr::cancleTimer(int id) {
    m_timers.erase(id);
    stopIfIdle();
}

void TimerMgr::clearTimer(const engine::Trackable* target) {
    if (!target) return;
    std::erase_if(m_timers, [target](const auto& entry) { return entry.second.handler.belongsTo(target); });
    stopIfIdle();
}

void TimerMgr::clearTimer() {
    m_timers.clear();
    stopTimer();
}

void TimerMgr::startTimer() {
    if (m_scheduler) m_scheduler->schedule({this, &TimerMgr::onTimer});
}

void TimerMgr::stopTimer() {
    if (m_scheduler) m_scheduler->unscheduleAll(this);
    m_clock = 0;
}

void TimerMgr::stopIfIdle() {
    if (m_timers.empty()) stopTimer();
}

void TimerMgr::onTimer(float dt) {
    m_clock += dt;
    // A handler may add and remove timers, so the walk finds its place again by id after each one.
    int id = kNoTimer;
    for (auto entry = m_timers.begin(); entry != m_timers.end(); entry = m_timers.upper_bound(id)) {
        id = entry->first;
        Timer& timer = entry->second;
        if (timer.handler.expired()) {
            cancleTimer(id);
        } else if (m_clock >= timer.next) {
            // Moved on before the call, as the handler may remove this entry. With interval 1 and
            // `next` 1, a clock of 3.5 brings one call in each of three short ticks, until `next`
            // is 4.
            timer.next += timer.interval;
            timer.handler(timer.interval);
        }
    }
}

void TimerMgr::setScheduler(engine::Scheduler* scheduler) {
    if (scheduler == m_scheduler) return;
    if (m_scheduler) m_scheduler->unscheduleAll(this);
    m_scheduler = scheduler;
}
