/*
 * Keeps the time left as a number of seconds plus the moment it was true, so no timer has to run.
 */
#include "Classes/entity/Dock/ShipAvatar.h"

#include <algorithm>
#include <cmath>

#include "Classes/res_mgr/Text.h"
#include "engine/base/Clock.h"

namespace {

constexpr double kSecondsPerDay = 86400;

}  // namespace

ShipAvatar::ShipAvatar(const Json::Value& entry, int seconds)
    : Item(entry), m_secondsLeft(seconds), m_secondsRef(engine::Clock::wallSeconds()) {}

void ShipAvatar::updateSecond(int seconds) {
    m_secondsLeft = std::max(seconds, 0);
    m_secondsRef = engine::Clock::wallSeconds();
}

void ShipAvatar::updateSecond() {
    const std::time_t elapsed = engine::Clock::wallSeconds() - m_secondsRef;
    // Moving the reference along keeps the same seconds from being taken off twice. With 60 left
    // and 100 elapsed, the result is held at 0.
    updateSecond(static_cast<int>(m_secondsLeft - elapsed));
}

std::string ShipAvatar::getDays() const {
    // Uses the stored seconds without catching up first. 86400 give 1 day, 86401 give 2, and 0
    // gives 0.
    const int days = static_cast<int>(std::ceil(m_secondsLeft / kSecondsPerDay));
    return std::to_string(days) + Text::getText("item381");
}
