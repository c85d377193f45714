// All the ships that a role owns, and what they share: the open positions and the looks that were bought.
#pragma once

#include <vector>

#include "server/model/Ship.h"

namespace server {

class Fleet {
public:
    explicit Fleet(Command& command) : m_command(command), m_ships(command.state()["ships"]) {}

    /// In the order in which they were built.
    std::vector<Ship> all() const;

    /// Refuses the command when there is none, so the id may come from a request.
    Ship get(const std::string& id) const;
    std::optional<Ship> findSailor(const std::string& teammateId) const;

    std::optional<Ship> inUse() const;
    void use(const Ship& ship) { m_command.state()["shipInUse"] = ship.id(); }

    /// A level 1 ship of a type in ship_type, which is used if no other is. Refuses when the dock is full.
    Ship build(int type, const std::string& name);

    /// "buildShipCoin": silver for the next ship.
    int buildPrice() const;

    /// Forgets the ship. Moving its equipment is up to the rule.
    void scrap(const std::string& id) { m_ships.removeMember(id); }

    /// By the player's level or for gold.
    bool isPositionOpen(int pos) const;

    /// When a look of ship_avatar wears off, in seconds since the epoch; 0 when it was never bought.
    Field<std::int64_t> lookEnds(const std::string& resId);

    /// "shipFashing": seconds left by look.
    Json::Value looksLeft() const;

private:
    Command& m_command;
    /// Ships' documents by id.
    Json::Value& m_ships;
};

}  // namespace server
