/*
 * Loads, adds and scales the numbers a fighter or ship fights with, and folds them into one
 * strength. Loading and adding walk one table of member pointers and so cover the same members,
 * while scaling and the strength name theirs by hand.
 */
#include "server/model/Attributes.h"

#include <utility>

#include "server/StoredNumbers.h"

namespace server {
namespace {

constexpr std::pair<const char*, int Attributes::*> kMembers[] = {
    {"hp", &Attributes::hp},       {"str", &Attributes::str},   {"def", &Attributes::def},
    {"sStr", &Attributes::sStr},   {"sDef", &Attributes::sDef}, {"accurate", &Attributes::accurate},
    {"dodge", &Attributes::dodge}, {"crit", &Attributes::crit},
};

}  // namespace

Attributes Attributes::from(const Json::Value& record) {
    Attributes attributes;
    for (const auto& [key, member] : kMembers) attributes.*member = record[key].asInt();
    return attributes;
}

Attributes& Attributes::operator+=(const Attributes& other) {
    for (const auto& [key, member] : kMembers)
        this->*member = saturated(std::int64_t{this->*member} + other.*member);
    return *this;
}

Attributes Attributes::grown(double factor) const {
    Attributes result = *this;
    for (int* value : {&result.hp, &result.str, &result.def, &result.sStr, &result.sDef}) {
        // A stored level can ask for a growth beyond an int; it stops there.
        *value = saturated(*value * factor);
    }
    return result;
}

int Attributes::fightValue() const {
    const auto sum = [](int one, int other) { return std::int64_t{one} + other; };
    // With hp 100, str 20, def 10, sStr 8, sDef 5, dodge 100 and no crit this is 20 + 30 + 6 + 2 =
    // 58; each division drops its remainder.
    return saturated(hp / 5 + sum(str, def) + sum(sStr, sDef) / 2 + sum(dodge, crit) / 50);
}

}  // namespace server
