/*
 * Joins the sea battle and the deck battle into one fight, against another role or against a
 * monster ship, and writes the opponent and the course of the fight into the command's reply.
 * Against a role the deck always decides, and the sea result is passed on to it. Against raiders a
 * win at sea ends the fight, and the deck is the second chance.
 */
#include "server/battle/Boarding.h"

#include <algorithm>

#include "server/battle/LandBattle.h"
#include "server/battle/SeaBattle.h"
#include "server/model/Fleet.h"

namespace server {
namespace {

/// A boarding party has two of these, and one more for every ten levels.
constexpr const char* kRaiders[] = {"monster_raider", "monster_sniper", "monster_raider", "monster_sniper",
                                    "monster_raider"};
constexpr int kFewestRaiders = 2;
constexpr int kLevelsPerRaider = 10;

void nameOpponent(Command& command, const std::string& name, int level) {
    command.reply()["oName"] = name;
    command.reply()["oLevel"] = level;
}

// The returned win is that of the deck alone; `wonAtSea` just goes into the land battle's options.
bool fightOnDeck(Command& command, const LineUp& foes, bool wonAtSea) {
    const auto action = static_cast<DeckAction>(command.random().between(DECK_RAGE, DECK_STRENGTH));
    // The drawn action goes both into the reply and into the battle below, so the two agree.
    command.reply()["retState"] = action;
    return fightOnLand(command, crewLineUp(command), foes, {.deckAction = action, .wonAtSea = wonAtSea}).won;
}

}  // namespace

bool fightRole(Command& command, Role& rival, int trapPercent, ShipBoost boost) {
    Command theirs = command.as(rival);
    nameOpponent(command, rival.name(), rival.level());
    // Without a ship in use the rival has no flagship to fight. The sea battle is skipped, the
    // boost and the trap go unused, and the deck battle starts as if won at sea.
    if (!Fleet(theirs).inUse()) {
        command.reply()["shipWin"] = SHIP_UNOPPOSED;
        return fightOnDeck(command, crewLineUp(theirs), true);
    }
    Warship own = flagship(command, boost);
    // Set on the player's ship alone; the rival's flagship is built without trap or boost.
    own.trapPercent = trapPercent;
    const bool wonAtSea = fightAtSea(command, own, flagship(theirs));
    return fightOnDeck(command, crewLineUp(theirs), wonAtSea);
}

// Reads what `fightRole` would need of a rival, without fighting. The records are looked up and
// dropped: a skill id that the tables lack refuses here, before a battle depends on it.
void readAsRival(Command& theirs) {
    const Tables& tables = theirs.tables();
    if (Fleet(theirs).inUse()) {
        const Warship ship = flagship(theirs);
        for (const Warship::Skill& skill : {ship.figurehead, ship.innate}) {
            if (!skill.id.empty()) tables.record("skill", skill.id);
        }
    }
    for (const Combatant& fighter : crewLineUp(theirs)) {
        if (fighter.stunt.empty()) continue;
        tables.record("skill", fighter.stunt);
        // A stunt needs a record in both tables, whereas the ship's skills above are looked up in
        // one.
        tables.record("battle", fighter.stunt);
    }
}

bool fightRaiders(Command& command, const std::string& shipResId, int level, ShipBoost boost,
                  bool showsOwnLevel) {
    const Warship ship = seaMonster(command.tables(), shipResId, level, showsOwnLevel);
    nameOpponent(command, ship.name, ship.level);
    if (fightAtSea(command, flagship(command, boost), ship)) return true;

    // Its boarders are as strong as the ship has grown.
    const int strength = level > 0 ? level : ship.level;
    // Strength 9 gives 2 raiders and 25 gives 2 + 2 = 4. From 30 on it is 5, the length of
    // `kRaiders`, and the cap keeps the range below inside the array.
    const int count = std::min<int>(kFewestRaiders + strength / kLevelsPerRaider, std::size(kRaiders));
    return fightOnDeck(command, monsterLineUp(command.tables(), {kRaiders, kRaiders + count}, strength),
                       false);
}

}  // namespace server
