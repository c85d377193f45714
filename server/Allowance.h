// A number of tries that grows back with time: so many at once, and one more each while after, which keeps a
// client that asks without end from wearing out what all clients share.
#pragma once

#include <algorithm>
#include <cstdint>

namespace server {

class Allowance {
public:
    Allowance(double most, std::int64_t regrowsMs) : m_most(most), m_regrowsMs(regrowsMs), m_left(most) {}

    /// Whether a try is left at `nowMs`.
    bool hasOne(std::int64_t nowMs) {
        const auto elapsed = static_cast<double>(std::max<std::int64_t>(0, nowMs - m_countedAtMs));
        m_left = std::min(m_most, m_left + elapsed / static_cast<double>(m_regrowsMs));
        m_countedAtMs = nowMs;
        return m_left >= 1;
    }

    /// Uses up a try that `hasOne` has found.
    void spend() { m_left -= 1; }

private:
    double m_most;
    std::int64_t m_regrowsMs;
    double m_left;
    std::int64_t m_countedAtMs = 0;
};

}  // namespace server
