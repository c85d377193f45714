// A ship's cabin, in which a teammate can serve as a sailor.
#pragma once

#include "Classes/entity/Dock/ShipPart.h"

class Teammate;

/// Keys: "pos", "type" and "pID" (empty or absent while the cabin is free).
class Cabin : public ShipPart {
public:
    explicit Cabin(const Json::Value& json) : ShipPart(json) {}

    /// The sailor, looked up in the team in use; null for a free cabin.
    Teammate* getTeammate() const;
};
