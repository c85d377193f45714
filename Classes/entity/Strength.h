// The request that strengthens a piece of equipment that a teammate wears.
#pragma once

#include <json/forwards.h>

#include <string>

#include "tarsex/tarsex_utils/BaseObject.h"

class EquipItem;
class Teammate;

enum StrengthenType : int { STRENGTHEN_ONCE = 0, STRENGTHEN_FAST = 1 };

class Strength : public BaseObject {
public:
    /// The VIP level that the refusal of a fast strengthening names.
    static constexpr char kFastVipLevel[] = "3";

    /// Whether one more level can be had now: the piece is below the captain's level, and the silver pays.
    static bool canStrengthen(const EquipItem* piece);
    /// The first piece that `teammate` wears and canStrengthen() allows, as a slot from 0 for the weapon, or
    /// -1.
    static int strengthenableSlot(const Teammate& teammate);

    /// Fires GBE_STRENGTHEN_SUCCESS with the reply, or GBE_STRENGTHEN_FAILED. Returns true; false, sending
    /// nothing, while an earlier strengthening waits for its reply.
    bool onStrength(const std::string& pID, const std::string& eID, int type);
    bool isUnderWay() const { return m_underWay; }

private:
    void onStrengthInfoCallBack(bool ok, const Json::Value& reply);

    /// A screen opened again before the reply knows the piece as it was: a second request would be judged
    /// on the level that the first has already raised, and refused.
    bool m_underWay = false;
};
