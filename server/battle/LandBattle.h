// Fights a land battle and puts the record that the client replays into the reply.
//
//     const LandOutcome outcome = fightOnLand(command, crewLineUp(command), missionLineUp(tables, mission));
//     if (outcome.won) grant(command, reward, WhenBagIsFull::LeaveItems);
#pragma once

#include "protocol/BattleCodes.h"
#include "server/battle/LineUp.h"

namespace server {

struct LandRules {
    /// In a round everybody acts once. The role loses when the last one ends with a foe standing.
    int rounds = 20;
    /// Bandits never strike back, and one of them runs away after each round. Nobody loses to them.
    bool foesFlee = false;
    /// What the fight at sea has done to the boarders, and who won it.
    DeckAction deckAction = DECK_NONE;
    bool wonAtSea = false;
};

struct LandOutcome {
    bool won = false;
    int stars = 0;                     ///< 1 to 3 for a victory, by how many of the crew fell.
    int damageDealt = 0;               ///< The hit points that the foes lost.
    std::vector<std::string> slain{};  ///< The "resID" of each fallen foe, in the order of their falling.
};

/// Writes "selfList", "enemy", "round", "win", "star", "score", "strScore" and "defScore". Rewards, and
/// members such as "addStr", "dropList" (an item for each of the slain) and "friendImg", are up to the rule.
LandOutcome fightOnLand(Command& command, const LineUp& crew, const LineUp& foes,
                        const LandRules& rules = {});

}  // namespace server
