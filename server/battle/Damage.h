// The arithmetic that land and sea battles share.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "server/Random.h"
#include "server/model/Attributes.h"

namespace server {

/// A critical hit does this many percent more.
inline constexpr int kCriticalPercent = 50;

/// Within the range of an int, however large the value or the percentage.
int percentOf(int value, std::int64_t percent);
inline int raisedBy(int value, int percent) {
    return percentOf(value, std::int64_t{100} + percent);
}

/// At least 1. Defence equal to the attack halves it, and chance moves it by a tenth either way.
int rollDamage(Random& random, int attack, int defence);

/// The attributes of a monster's record, grown from its "level" to `level`; as they stand for level 0.
Attributes attributesAtLevel(const Json::Value& monster, int level, double growthPerLevel);

/// The buffs on a fighter or a ship, each of which lasts some of its bearer's turns.
class Buffs {
public:
    /// Keys of the buff table.
    static constexpr char kGuarded[] = "buff_07";
    static constexpr char kRoused[] = "buff_08";
    static constexpr char kHidden[] = "buff_11";
    static constexpr char kBurning[] = "debuff_11";
    static constexpr char kFrozen[] = "debuff_12";
    static constexpr char kWeakened[] = "debuff_13";
    static constexpr char kBreached[] = "debuff_14";

    void add(const std::string& key, int percent, int turns) { m_active[key] = {percent, turns}; }
    bool has(const std::string& key) const { return m_active.contains(key); }
    /// 0 without that buff.
    int percent(const std::string& key) const;

    int attack(int plain) const { return raisedBy(plain, percent(kRoused) - percent(kWeakened)); }
    int defence(int plain) const { return raisedBy(plain, percent(kGuarded) - percent(kBreached)); }

    void endTurn();

    /// "bList"
    Json::Value toJson() const;

private:
    struct Buff {
        int percent;
        int turnsLeft;
    };

    std::map<std::string, Buff> m_active;
};

}  // namespace server
