// The owner of the tips and of the timed notices. It is destroyed when the player logs out.
#pragma once

#include <json/value.h>

#include <vector>

#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/Singleton.h"

class TipManager : public vek::Singleton<TipManager, BaseObject> {
public:
    /// Queues the notices of an array that the server sent.
    void pushNoticeByServer(const Json::Value& list) {
        notices.insert(notices.end(), list.begin(), list.end());
    }

    std::vector<Json::Value> notices;
};
