/*
 * Checks when TimerMgr calls its handlers, how it hands out ids and when it stops ticking. Each
 * test starts timers for one or both targets, advances the scheduler by hand with frame, and reads
 * the intervals that the targets recorded. No real time passes, so the results depend only on the
 * seconds given.
 */
#include "Classes/TimerMgr.h"

#include "tarsex/tarsex_utils/BaseObject.h"
#include "tests/support/ServicesTest.h"

using namespace testing;

namespace {

struct Target : BaseObject {
    void onTimer(float interval) { calls.push_back(interval); }
    std::vector<float> calls;
};

class Timers : public ServicesTest {
protected:
    static TimerMgr& timers() { return *TimerMgr::instance(); }
    static int start(Target& target, float interval, float delay) {
        return timers().setTimer(&Target::onTimer, &target, interval, delay);
    }
    static void frame(float seconds) { director().scheduler().tick(seconds); }
    static bool isTicking() { return director().scheduler().isScheduled(&timers(), &TimerMgr::onTimer); }

    Target m_a;
    Target m_b;
};

TEST_F(Timers, CatchUpByOneIntervalAFrame) {
    start(m_a, 1, 1);
    frame(0.5f);
    EXPECT_THAT(m_a.calls, IsEmpty());
    // 3.5 seconds have passed, so three calls are due, but a frame makes only one. The short
    // frames that follow make the other two, and then nothing until second 4.
    frame(3);
    EXPECT_THAT(m_a.calls, ElementsAre(1));
    for (int i = 0; i < 5; ++i) frame(0.01f);
    EXPECT_THAT(m_a.calls, ElementsAre(1, 1, 1));
}

TEST_F(Timers, WithoutDelayRunAtOnceAndOnTheNextFrame) {
    start(m_a, 2, 0);
    frame(0.01f);
    frame(0.01f);
    // The first call reports an interval of 0. The second comes one frame later and reports the
    // full 2, though only 0.02 seconds have passed.
    EXPECT_THAT(m_a.calls, ElementsAre(0, 2));
}

TEST_F(Timers, ReuseIdsAndTickOnlyWhileOneExists) {
    EXPECT_EQ(start(m_a, 1, 1), 1);
    EXPECT_EQ(start(m_a, 1, 1), 2);
    EXPECT_EQ(start(m_b, 1, 1), 3);
    timers().cancleTimer(2);
    // The lowest free id is handed out again, here the 2 just cancelled.
    EXPECT_EQ(start(m_a, 1, 1), 2);
    timers().clearTimer(&m_a);
    frame(1);
    EXPECT_THAT(m_a.calls, IsEmpty());
    EXPECT_THAT(m_b.calls, ElementsAre(1));
    EXPECT_TRUE(isTicking());
    timers().cancleTimer(3);
    EXPECT_FALSE(isTicking());
}

TEST_F(Timers, AHandlerMayRemoveItselfAndTheNextOne) {
    const auto removeBoth = [] {
        timers().cancleTimer(1);
        timers().cancleTimer(2);
    };
    timers().setTimer(removeBoth, &m_a, 1, 1);
    start(m_a, 1, 1);
    start(m_b, 1, 1);
    frame(1);
    // Timer 1 removes timer 2 before its turn in the same frame, yet timer 3 behind them must
    // still be called.
    EXPECT_THAT(m_a.calls, IsEmpty());
    EXPECT_THAT(m_b.calls, ElementsAre(1));
}

TEST_F(Timers, EndWithTheirTargetAndNeedOne) {
    // The target dies at the end of this statement, so the next frame must drop the timer without
    // calling it.
    start(*std::make_unique<Target>(), 1, 1);
    frame(1);
    EXPECT_FALSE(isTicking());
    EXPECT_EQ(timers().setTimer(&Target::onTimer, static_cast<Target*>(nullptr), 1), TimerMgr::kNoTimer);
    EXPECT_THAT(takeReports(), ElementsAre("timer handler is not allow empty."));
}

}  // namespace
