// The smithy's request that composes a stunt scroll.
#pragma once

#include <json/forwards.h>

#include <string>

#include "tarsex/tarsex_utils/BaseObject.h"

class Compose : public BaseObject {
public:
    /// Spends the compose reel `reelID` and its materials; fires GBE_COMPOSE_SUCCESS. Returns true.
    bool onCompose(const std::string& reelID);
    /// The command of onCompose, by which its failure is known.
    static constexpr char kCommand[] = "synthesise";

private:
    void onComposeCallBack(const Json::Value& reply);
};
