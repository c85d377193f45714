/*
 * Plays a duel of volleys between two ships and records each turn for the client. `flagship` and
 * `seaMonster` bring a role's ship and a monster record into the same form, and `fightAtSea`
 * copies both into a simulation for one run. The trap springs first, then the ships alternate, the
 * own ship beginning. A turn settles freezing and burning, then skills, then the shot and a
 * possible counter, and each stage can cut short or alter the next.
 */
#include "server/battle/SeaBattle.h"

#include <algorithm>

#include "protocol/BattleCodes.h"
#include "server/StoredNumbers.h"
#include "server/battle/Damage.h"
#include "server/model/Fleet.h"

namespace server {
namespace {

/// Accuracy, dodging and critical hits are in hundredths of a percent.
constexpr int kCertain = 10000;
// Added to a monster's own attributes: 92 percent accuracy, 5 percent dodging and 8 percent
// critical hits.
constexpr Attributes kMonsterChances{.accurate = 9200, .dodge = 500, .crit = 800};
constexpr double kMonsterGrowthPerLevel = 0.11;

/// After so many turns the ship with the larger share of its hit points left has won.
constexpr int kMostTurns = 30;
constexpr int kSkillChance = 20;
constexpr int kInnateSkillPercent = 20;
constexpr int kBuffTurns = 2;
constexpr int kBlockChance = 8;
constexpr int kBlockedPercent = 50;
constexpr int kCounterChance = 8;
constexpr int kCounterPercent = 40;

enum Stunt { STUNT_FIGUREHEAD = 1, STUNT_INNATE = 2 };

// The simulation fills this by position, so the base, `id` and `hp` must stay in this order.
struct Vessel : Warship {
    std::string id;
    int hp = 0;
    Buffs buffs{};

    double hpShare() const { return static_cast<double>(hp) / attributes.hp; }
    /// Only a volley sinks a ship, so that a battle always ends with one.
    int loseShortOfSinking(int amount) {
        // With 30 hit points left, a loss of 100 takes 29; with 1 left it takes nothing. The
        // amount returned is the real loss, which the record shows.
        amount = std::min(amount, hp - 1);
        hp -= amount;
        return amount;
    }

    Json::Value toJson() const {
        return object({{"sID", id},
                       {"name", name},
                       {"resID", resId},
                       {"sType", type},
                       {"level", level},
                       {"hpMax", attributes.hp},
                       {"hp", hp},
                       {"hSt", figurehead.id},
                       {"tSt", innate.id}});
    }
};

class Simulation {
public:
    Simulation(Command& command, const Warship& own, const Warship& foe)
        : m_tables(command.tables()),
          m_random(command.random()),
          m_own{own, "own", own.attributes.hp},
          m_foe{foe, "foe", foe.attributes.hp} {}

    bool run(Json::Value& reply) {
        // Sprung before the ships are described, so the client sees the own ship start below its
        // "hpMax".
        m_own.loseShortOfSinking(percentOf(m_own.hp, m_own.trapPercent));
        reply["trap"] = m_own.trapPercent > 0 ? 1 : 0;
        reply["lShip"] = m_own.toJson();
        reply["rShip"] = m_foe.toJson();

        Json::Value rounds(Json::arrayValue);
        for (int turn = 0; turn < kMostTurns && m_own.hp > 0 && m_foe.hp > 0; ++turn) {
            rounds.append(turn % 2 == 0 ? playTurn(m_own, m_foe) : playTurn(m_foe, m_own));
        }
        // A sunk ship has a share of 0, so this covers both endings. Shares count, not hit points:
        // 300 of 1000 loses to 200 of 400. Equal shares are a defeat for the own ship.
        const bool won = m_own.hpShare() > m_foe.hpShare();
        reply["roundLst"] = rounds;
        reply["shipWin"] = won ? SHIP_WON : SHIP_LOST;
        return won;
    }

private:
    // The roll runs from 0 to 9999, so 9200 succeeds in 92 cases of 100, 10000 always and 0 never.
    bool chance(int hundredths) { return m_random.between(0, kCertain - 1) < hundredths; }

    Json::Value playTurn(Vessel& attacker, Vessel& target) {
        Json::Value round = object({{"saBean", object({{"sID", attacker.id}})},
                                    {"suaBeanLst", Json::arrayValue},
                                    {"lsState", object({{"bList", m_own.buffs.toJson()}})},
                                    {"rsState", object({{"bList", m_foe.buffs.toJson()}})}});
        // Both buffs are read before `endTurn`, which would already have removed a freeze of one
        // turn. A frozen ship skips its burn as well as its shot, though its buffs still count
        // down.
        const bool frozen = attacker.buffs.has(Buffs::kFrozen);
        const int burn = percentOf(target.attributes.str, attacker.buffs.percent(Buffs::kBurning));
        attacker.buffs.endTurn();
        if (frozen) {
            round["saBean"]["noF"] = 1;
            return round;
        }

        // The client shows either a ship's own loss or its skill.
        const int loss = attacker.loseShortOfSinking(burn);
        round["saBean"]["loseHp"] = loss;
        // A ship that lost hit points to fire tries no skill. With 1 hit point left the loss is 0,
        // and it may try again.
        fire(round, attacker, target, loss > 0 ? 0 : trySkills(round["saBean"], attacker, target));
        return round;
    }

    /// Returns the percent that a skill adds to this volley.
    int trySkills(Json::Value& action, Vessel& attacker, Vessel& target) {
        // The figurehead goes first, and at most one skill acts in a turn: the innate one is only
        // rolled for if the figurehead's is absent or fails its chance.
        for (const auto& [stunt, skill] :
             {std::pair(STUNT_FIGUREHEAD, attacker.figurehead), std::pair(STUNT_INNATE, attacker.innate)}) {
            if (skill.id.empty() || !m_random.percent(skill.chance)) continue;
            action["stunt"] = stunt;
            const std::string buff = m_tables.record("skill", skill.id)["buff"].asString();
            if (buff.empty()) return skill.strength;

            const bool freezes = buff == Buffs::kFrozen;
            Vessel& bearer = buff.starts_with("debuff") ? target : attacker;
            // Added before the shot, so a stronger attack or a weaker defence already counts in
            // this volley. A freeze of one turn costs the target its next turn.
            bearer.buffs.add(buff, skill.strength, freezes ? 1 : kBuffTurns);
            // A freeze also adds its strength to the volley; other buffs work only through the
            // bearer's own figures.
            return freezes ? skill.strength : 0;
        }
        return 0;
    }

    int rollVolley(const Vessel& attacker, const Vessel& target) {
        return rollDamage(m_random, attacker.buffs.attack(attacker.attributes.str),
                          target.buffs.defence(target.attributes.def));
    }

    void fire(Json::Value& round, Vessel& attacker, Vessel& target, int bonusPercent) {
        // Appended before the rolls, so that a miss or a dodge still leaves an element with a loss
        // of 0.
        Json::Value& hit = round["suaBeanLst"].append(object({{"sID", target.id}, {"hpLose", 0}}));
        if (!chance(attacker.attributes.accurate)) {
            round["saBean"]["eff"] = EFFECT_MISS;
            return;
        }
        if (chance(target.attributes.dodge)) {
            hit["eff"] = EFFECT_DODGE;
            return;
        }

        int damage = raisedBy(rollVolley(attacker, target), bonusPercent);
        if (chance(attacker.attributes.crit)) {
            round["saBean"]["eff"] = EFFECT_CRITICAL;
            damage = raisedBy(damage, kCriticalPercent);
        } else if (m_random.percent(kBlockChance)) {
            hit["eff"] = EFFECT_BLOCK;
            damage = percentOf(damage, kBlockedPercent);
        }
        // The cap lets the hit points reach exactly 0, which ends the loop in `run`.
        damage = std::clamp(damage, 1, target.hp);
        hit["hpLose"] = damage;
        target.hp -= damage;

        // A blocked volley has used up "eff" and draws no counter, nor does a sunk ship reply. A
        // critical hit is noted on the attacker's side and can be countered.
        if (target.hp == 0 || hit.isMember("eff") || !m_random.percent(kCounterChance)) return;
        hit["eff"] = EFFECT_COUNTER;
        // Return fire is 40 percent of a full volley, with no roll for accuracy, dodging or
        // critical hits, and cannot sink the attacker.
        const int loss =
            attacker.loseShortOfSinking(percentOf(rollVolley(target, attacker), kCounterPercent));
        round["suaBeanLst"].append(
            object({{"sID", attacker.id}, {"eff", EFFECT_RETURN_FIRE}, {"hpLose", loss}}));
    }

    const Tables& m_tables;
    Random& m_random;
    Vessel m_own;
    Vessel m_foe;
};

Warship::Skill figureheadSkill(const std::optional<Item>& piece, int chance) {
    // The empty id makes `trySkills` pass this skill over.
    if (!piece) return {};
    return {piece->config()["skillID"].asString(), piece->effect(), chance};
}

}  // namespace

Warship flagship(Command& command, ShipBoost boost) {
    const auto ship = Fleet(command).inUse();
    require(ship.has_value(), "no ship is in use");
    const auto officer = ship->sailor(OFFICER);
    // The skill value is in hundredths of a percent: 1500 gives 15, which raises the figurehead's
    // chance from 20 to 35.
    const int officerPercent =
        officer ? saturated(officer->sailingSkillValue() * std::int64_t{100} / kCertain) : 0;
    Attributes attributes = ship->attributes();
    attributes.str = raisedBy(attributes.str, boost.attack);
    attributes.def = raisedBy(attributes.def, boost.defence);
    return {.name = ship->name,
            .resId = ship->look,
            .type = ship->type(),
            .level = ship->level,
            .attributes = attributes,
            .figurehead = figureheadSkill(ship->figurehead(), kSkillChance + officerPercent),
            .innate = {ship->config()["skill"].asString(), kInnateSkillPercent, kSkillChance}};
}

Warship seaMonster(const Tables& tables, const std::string& resId, int level, bool showsOwnLevel) {
    const Json::Value& monster = tables.record("sail_monster", resId);
    Attributes attributes = attributesAtLevel(monster, level, kMonsterGrowthPerLevel);
    // Added after the growth, so that a higher level does not scale these chances.
    attributes += kMonsterChances;
    return {.name = monster["name"].asString(),
            .resId = resId,
            .type = monster["sType"].asInt(),
            .level = level > 0 && !showsOwnLevel ? level : monster["level"].asInt(),
            .attributes = attributes};
}

bool fightAtSea(Command& command, const Warship& own, const Warship& foe) {
    return Simulation(command, own, foe).run(command.reply());
}

}  // namespace server
