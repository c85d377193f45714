#include "server/model/Attributes.h"

#include <utility>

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
    for (const auto& [key, member] : kMembers) this->*member += other.*member;
    return *this;
}

Attributes Attributes::grown(double factor) const {
    Attributes result = *this;
    for (int* value : {&result.hp, &result.str, &result.def, &result.sStr, &result.sDef}) {
        *value = static_cast<int>(*value * factor);
    }
    return result;
}

int Attributes::fightValue() const {
    return hp / 5 + str + def + (sStr + sDef) / 2 + (dodge + crit) / 50;
}

}  // namespace server
