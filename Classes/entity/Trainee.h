// The countdown and the request details that teammate training and ship training share.
#pragma once

#include <array>
#include <ctime>

#include "Classes/JsonWraper.h"

/// A second base of a record; it mirrors the time left into the record's "lastTime".
class Trainee {
public:
    /// The effect value (the hours) of the basic training and of the three better ones.
    static constexpr std::array<float, 4> kEffects{10, 20, 30, 40};

    Trainee(const Trainee&) = delete;
    Trainee& operator=(const Trainee&) = delete;

    void setLeaveTime(int seconds);
    /// Returns the seconds left and counts one off, so a countdown calls it once a second.
    int getLeaveTime() {
        m_counted = true;
        return m_leaveTime--;
    }
    /// The seconds left as the countdown shows them, without counting: for prices and for checks before a
    /// request. Once a second has been counted off, the countdown still shows it until its next step.
    int peekLeaveTime() const { return m_counted ? m_leaveTime + 1 : m_leaveTime; }

    int m_leaveTime = -1;  ///< Seconds of training left; -1 when none was started.

protected:
    explicit Trainee(JsonRecord& record) : m_record(record) {}
    ~Trainee() = default;

    /// The request's "type" for an effect value of Team::getTrainingEffect.
    static int trainingType(float effect);

    /// Takes off the seconds that have passed since `moment`, stopping at 0.
    void catchUpSince(std::time_t moment);

    /// Applies the reply to a training request; `idKey` names the record's id in it.
    /// False means that an earlier training still runs, of which only the time left is taken.
    bool applyTrainingReply(const Json::Value& reply, const char* idKey);

private:
    JsonRecord& m_record;
    bool m_counted = false;  ///< Whether getLeaveTime has run since the time was last set.
};
