// Another player as the arena shows it.
#pragma once

#include "Classes/JsonWraper.h"
#include "tarsex/tarsex_utils/BaseObject.h"

class ArenaRole : public JsonWraper<BaseObject> {
public:
    explicit ArenaRole(const Json::Value& json) : JsonWraper(json) {}
};

/// Orders arena players by rank, best first.
struct Csort {
    bool operator()(const ArenaRole& a, const ArenaRole& b) const {
        return a.queryInt("rank") < b.queryInt("rank");
    }
};
