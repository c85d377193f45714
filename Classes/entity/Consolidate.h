// The smithy's request that forges a piece of equipment into a better one.
#pragma once

#include <json/forwards.h>

#include <string>

#include "tarsex/tarsex_utils/BaseObject.h"

class Consolidate : public BaseObject {
public:
    /// The base piece is in slot `pos` (1 to 4) of the teammate `pID`, or in bag cell `pos` when `pID` is
    /// empty. Fires GBE_FORGE_SUCCESS with the new `EquipItem`. Returns true.
    bool onConsolidate(const std::string& reelID, const std::string& pID, int pos);
    /// The command of onConsolidate, by which its failure is known.
    static constexpr char kCommand[] = "forging";

private:
    void onConsolidateInfoCallBack(const Json::Value& reply);
};
