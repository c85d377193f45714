// A ship's cabin, in which a teammate can serve as a sailor.
#pragma once

#include "Classes/entity/Dock/ShipPart.h"
#include "Classes/entity/Owner.h"

class Teammate;

/// Keys: "pos", "type" and "pID" (empty or absent while the cabin is free).
class Cabin : public ShipPart {
public:
    /// `dock` tells whose dock holds the ship, and so whose team the sailor belongs to.
    explicit Cabin(const Json::Value& json, Owner dock = Owner::Player) : ShipPart(json), m_dock(dock) {}

    /// The sailor, looked up in the team of the dock that holds the ship; null for a free cabin.
    Teammate* getTeammate() const;

private:
    Owner m_dock;
};
