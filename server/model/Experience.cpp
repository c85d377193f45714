/*
 * Turns gained experience into levels along a curve's table, writing both straight into the
 * owner's JSON, and returns the progress for a reply.
 */
#include "server/model/Experience.h"

#include <algorithm>

#include "server/StoredNumbers.h"

namespace server {

Json::Value Experience::gain(int amount, int levelCap) {
    const int lastLevel = m_level;
    const int topLevel = std::min(levelCap, static_cast<int>(m_tables.table(m_curve.table).size()));
    m_exp += amount;
    // `needed()` follows the current level, so the cost is taken off before the level rises. With
    // costs of 100 and then 150, 260 points pass two levels and leave 10.
    while (m_level < topLevel && m_exp >= needed()) {
        m_exp -= needed();
        m_level += 1;
    }
    // Above zero only when the loop stopped at the top level: 130 points where 100 are needed
    // waste 31 and leave 99.
    const int wasted = saturated(std::max<std::int64_t>(0, std::int64_t{m_exp} - (needed() - 1)));
    m_exp -= wasted;

    Json::Value progress = toJson();
    progress["lastLevel"] = lastLevel;
    progress["earnExp"] = saturated(std::int64_t{amount} - wasted);
    return progress;
}

Json::Value Experience::toJson() const {
    return object(
        {{"level", m_level}, {"exp", m_exp}, {"maxExp", needed()}, {"lastLevel", m_level}, {"earnExp", 0}});
}

int Experience::needed() const {
    return m_tables.record(m_curve.table, m_level.get())[m_curve.column].asInt();
}

}  // namespace server
