/*
 * Works out hit points lost from attack and defence, grows monster records to a level and keeps
 * the buffs of one bearer.
 */
#include "server/battle/Damage.h"

#include <algorithm>

#include "server/StoredNumbers.h"

namespace server {
namespace {

/// Sets the pace: an even fight takes about five blows.
constexpr double kDamagePerAttack = 2;
constexpr int kSpreadPercent = 10;

}  // namespace

int percentOf(int value, std::int64_t percent) {
    return saturated(std::int64_t{value} * percent / 100);
}

int rollDamage(Random& random, int attack, int defence) {
    // Attack 100 against defence 100 gives a share of 0.5, so 100 damage before chance. A negative
    // defence counts as 0, and the divisor of at least 1 keeps an attack of 0 from dividing by
    // zero.
    const double share =
        static_cast<double>(attack) / std::max<std::int64_t>(1, std::int64_t{attack} + std::max(0, defence));
    const int damage = saturated(kDamagePerAttack * attack * share);
    return std::max(1, raisedBy(damage, random.between(-kSpreadPercent, kSpreadPercent)));
}

Attributes attributesAtLevel(const Json::Value& monster, int level, double growthPerLevel) {
    const Attributes own = Attributes::from(monster);
    if (level == 0) return own;
    const auto growthAt = [=](int at) { return 1 + growthPerLevel * (at - 1); };
    // Growth is relative to the record's own level: from 3 to 5 at 0.22 the factor is 1.88 / 1.44,
    // about 1.31.
    return own.grown(growthAt(level) / growthAt(monster["level"].asInt()));
}

int Buffs::percent(const std::string& key) const {
    return has(key) ? m_active.at(key).percent : 0;
}

void Buffs::endTurn() {
    for (auto& [key, buff] : m_active) --buff.turnsLeft;
    std::erase_if(m_active, [](const auto& entry) { return entry.second.turnsLeft <= 0; });
}

Json::Value Buffs::toJson() const {
    Json::Value keys(Json::arrayValue);
    for (const auto& [key, buff] : m_active) keys.append(key);
    return keys;
}

}  // namespace server
