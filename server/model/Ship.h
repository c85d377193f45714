// One ship of a role's fleet: a view of the role's document, valid until the ship is scrapped.
// Positions 1 to 4 are its cabins, one for each sub-occupation; 5 to 14 are its mounts.
#pragma once

#include "server/model/Teammate.h"

namespace server {

class Ship {
public:
    static constexpr int kFirstMount = 5;
    static constexpr int kLastMount = 14;

    Ship(Command& command, Json::Value& state);

    std::string id() const { return m_state["sID"].asString(); }
    int type() const { return m_state["type"].asInt(); }
    const Json::Value& config() const { return m_command.tables().record("ship_type", type()); }

    /// With level, look, equipment and sailors.
    Attributes attributes() const;

    /// Up to half the player's level. Returns the ship as `toJson` does, with "earnExp" and "lastLevel"
    /// filled in.
    Json::Value gainExp(int amount);
    int levelCap() const;

    /// The kind of equipment that a mount takes.
    ItemType mountType(int pos) const;
    std::optional<Item> equipment(int pos) const;
    std::optional<Item> figurehead() const;

    /// Both return what was on the mount. `mount` takes one piece of the stack, and refuses a mount that is
    /// locked or of another kind, and equipment above the player's level.
    std::optional<Item> mount(int pos, Item piece);
    std::optional<Item> unmount(int pos);

    std::optional<Teammate> sailor(int cabin) const;

    /// Seats the teammate in the cabin of his sub-occupation, in place of its sailor. Refuses a locked cabin
    /// and a teammate who is benched. He leaves any other ship.
    void post(const Teammate& teammate);
    void relieve(const std::string& teammateId);

    int trainingSecondsLeft() const;

    /// An element of "shipList".
    Json::Value toJson() const;

    Field<std::string> name;
    Field<int> level;
    /// The "resID" in ship_avatar.
    Field<std::string> look;
    /// In seconds since the epoch.
    Field<std::int64_t> trainingEnds;

private:
    Experience experience() const { return {m_command.tables(), Experience::kShips, m_state}; }
    Json::Value describeCabins() const;
    Json::Value describeMounts() const;

    Command& m_command;
    Json::Value& m_state;
};

}  // namespace server
