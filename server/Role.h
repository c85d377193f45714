// One character on a game server: a player's role, or a seeded one that stands in for other players.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

namespace server {

/// A role's "imgID" is one of the pictures that a player chooses from, numbered from 1.
inline constexpr int kRolePictures = 4;

struct Role {
    std::string id;            ///< The "rid" of the protocol, in decimal digits.
    std::int64_t account = 0;  ///< 0 for a seeded character.

    /// Everything that the game knows of the role, saved with the command that changes it.
    /// It starts with "name", "imgID" and "level", which the server list shows; the rest is up to the rules.
    Json::Value state;

    bool isSeeded() const { return account == 0; }
    std::string name() const { return state["name"].asString(); }
    int level() const { return state["level"].asInt(); }
};

}  // namespace server
