// Fights a battle between two ships and puts the record that the client replays into the reply.
//
//     const bool sunk = fightAtSea(command, flagship(command), seaMonster(command.tables(), "sea_shayu"));
#pragma once

#include <string>

#include "server/Command.h"
#include "server/model/Attributes.h"

namespace server {

struct Warship {
    struct Skill {
        std::string id;    ///< In the skill table; empty for none.
        int strength = 0;  ///< In percent.
        int chance = 0;    ///< Percent of the turns in which it acts.
    };

    std::string name;
    std::string resId;  ///< In sail_monster or ship_avatar.
    int type = 0;
    int level = 1;
    Attributes attributes;
    Skill figurehead{};
    Skill innate{};  ///< That of its type.
    /// Percent of its hit points that the player's ship loses to a trap before the fight.
    int trapPercent = 0;
};

/// Percentages by which a ship is stronger for one battle.
struct ShipBoost {
    int attack = 0;
    int defence = 0;
};

/// The ship in use of the command's role. Refuses the command when there is none.
Warship flagship(Command& command, ShipBoost boost = {});

/// A record of sail_monster. With a `level` it grows from its own level to that one in strength and shows
/// it, unless `showsOwnLevel`: a foe grown for a defeat that the tutorial plans is the same ship that the
/// player meets again later, at its own level.
Warship seaMonster(const Tables& tables, const std::string& resId, int level = 0, bool showsOwnLevel = false);

/// Writes "lShip", "rShip", "roundLst", "trap" and "shipWin", and returns whether `own` won. "fightCoin",
/// "fightRewardLst" and "earnExp" are up to the rule.
bool fightAtSea(Command& command, const Warship& own, const Warship& foe);

}  // namespace server
