// The request that strengthens a piece of equipment that a teammate wears.
#pragma once

#include <json/forwards.h>

#include <string>

#include "tarsex/tarsex_utils/BaseObject.h"

enum StrengthenType : int { STRENGTHEN_ONCE = 0, STRENGTHEN_FAST = 1 };

class Strength : public BaseObject {
public:
    /// The VIP level that the refusal of a fast strengthening names.
    static constexpr char kFastVipLevel[] = "3";

    /// Fires GBE_STRENGTHEN_SUCCESS with the reply, or GBE_STRENGTHEN_FAILED. Returns true.
    bool onStrength(const std::string& pID, const std::string& eID, int type);

private:
    void onStrengthInfoCallBack(bool ok, const Json::Value& reply);
};
