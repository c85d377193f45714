// The fighters of one side of a land battle, taken from a role's formation or from the monster table.
#pragma once

#include <string>
#include <vector>

#include "server/Command.h"
#include "server/model/Attributes.h"

namespace server {

struct Combatant {
    std::string resId;  ///< In the player table or the monster table.
    int seat = 0;       ///< 0 to 8; 0 to 2 are the front rank.
    int occupation = 0;
    int quality = 0;
    std::string stunt;
    Attributes attributes;
    int wounds = 0;  ///< Hit points lost before the battle.
};

using LineUp = std::vector<Combatant>;

/// The formation of the command's role. For another role's, pass `command.as(role)`.
LineUp crewLineUp(Command& command);

/// Up to nine monsters, seated front rank first. With a `level` they grow from their own level to that one.
LineUp monsterLineUp(const Tables& tables, const std::vector<std::string>& resIds, int level = 0);

/// The monsters of a mission's "enemys".
LineUp missionLineUp(const Tables& tables, const Json::Value& mission);

/// For a friend's support, an inspiration and the like.
void raiseAttack(LineUp& lineUp, int percent);

}  // namespace server
