/*
 * Plays a whole land battle in memory and records each blow as a step for the client. `muster`
 * turns both line-ups into sides sorted by seat, the deck action falls on one of them, and rounds
 * follow until a side is down or the rounds run out; then come the closing step, the verdict and
 * the grade. A step is opened with the states before its blow, and `land` or `heal` changes the
 * hit points afterwards. Targets are pointers into the sides, so no fighter may be added or
 * removed once the battle runs: the fallen stay in place with 0 hit points or less.
 */
#include "server/battle/LandBattle.h"

#include <algorithm>
#include <cmath>

#include "server/StoredNumbers.h"
#include "server/battle/Damage.h"
#include "server/model/Document.h"

namespace server {
namespace {

constexpr int kSeatsPerRank = 3;
// Seats 0 to 8 run rank by rank, three to each, so seat 4 is the middle of the middle rank.
constexpr int kCentreSeat = 4;
/// The client drops a card below 0 hit points from the field as one that runs away.
constexpr int kFled = -1;

// Three gains fill it. A fighter gains by striking, even if the blow is dodged, and by being hit.
constexpr int kFullAnger = 75;
constexpr int kAngerPerBlow = 25;

constexpr int kBuffPercent = 35;
constexpr int kBuffTurns = 3;
constexpr int kBlockedPercent = 50;
constexpr int kDeckWoundPercent = 15;
constexpr int kDeckStrengthPercent = 15;

constexpr int kScoreSegments = 5;
/// A victory within this many rounds earns the full attack score; each further one costs a tenth of it.
constexpr int kSwiftRounds = 3;
constexpr double kScoreLostPerRound = 0.1;

/// How an occupation fights. The chances are in percent.
struct Style {
    HitKind hit;
    int critical;
    int dodge;
    int block;
    int counter;
};

// Indexed by occupation less one, so the order of the rows matters.
constexpr Style kStyles[] = {
    {.hit = HIT_SWORD, .critical = 8, .dodge = 3, .block = 18, .counter = 10},
    {.hit = HIT_GUN, .critical = 20, .dodge = 5, .block = 0, .counter = 0},
    {.hit = HIT_SCHOLAR, .critical = 10, .dodge = 5, .block = 5, .counter = 0},
    {.hit = HIT_ROGUE, .critical = 15, .dodge = 15, .block = 0, .counter = 6},
};

// `muster` fills the members by position, so the base, `id`, `isFoe` and `hp` must keep their
// order.
struct Fighter : Combatant {
    std::string id;
    bool isFoe = false;
    int hp = 0;
    int anger = 0;
    Buffs buffs{};

    bool stands() const { return hp > 0; }
    int rank() const { return seat / kSeatsPerRank; }
    int file() const { return seat % kSeatsPerRank; }
    // An occupation outside the table takes the nearest row: 0 fights as 1, and 9 as 4.
    const Style& style() const { return kStyles[std::clamp<int>(occupation, 1, std::size(kStyles)) - 1]; }
    void gainAnger() { anger = std::min(kFullAnger, anger + kAngerPerBlow); }
};

using Side = std::vector<Fighter>;
using Targets = std::vector<Fighter*>;

Side muster(const LineUp& lineUp, bool isFoe) {
    Side side;
    for (const Combatant& combatant : lineUp) {
        const std::string id = (isFoe ? "foe" : "own") + std::to_string(combatant.seat + 1);
        // Wounds beyond the hit points still leave a fighter 1: with 500 hit points and 700 wounds
        // it enters with 1, so that everybody starts standing.
        const int hp = saturated(std::int64_t{combatant.attributes.hp} - combatant.wounds);
        side.push_back({combatant, id, isFoe, std::max(1, hp)});
    }
    // The order by seat is relied on later: it sets the order of turns, puts the foremost rank
    // first in `standing`, and makes the last one standing the runaway.
    std::ranges::sort(side, {}, &Fighter::seat);
    return side;
}

Targets standing(Side& side) {
    Targets fighters;
    for (Fighter& fighter : side) {
        if (fighter.stands()) fighters.push_back(&fighter);
    }
    return fighters;
}

int hitPoints(const Side& side) {
    std::int64_t total = 0;
    // One that ran away has -1 hit points, which must not lessen the total.
    for (const Fighter& fighter : side) total += std::max(0, fighter.hp);
    return saturated(total);
}

Json::Value describePlaces(const Side& side) {
    Json::Value list(Json::arrayValue);
    for (const Fighter& fighter : side) {
        list.append(object({{"fID", fighter.id},
                            {"fPos", fighter.seat + 1},
                            {"fResID", fighter.resId},
                            {"occ", fighter.occupation},
                            {"stunt", fighter.stunt},
                            {"hpMax", fighter.attributes.hp},
                            {"quality", fighter.quality}}));
    }
    return list;
}

Json::Value describeStates(const Side& side) {
    Json::Value list(Json::arrayValue);
    for (const Fighter& fighter : side) {
        Json::Value& state =
            list.append(object({{"pID", fighter.id}, {"pHp", fighter.hp}, {"pAp", fighter.anger}}));
        if (Json::Value buffs = fighter.buffs.toJson(); !buffs.empty()) state["bList"] = std::move(buffs);
    }
    return list;
}

/// The foremost of the file that the attacker faces, or else of the nearest file.
Fighter* facedBy(const Fighter& attacker, const Targets& foes) {
    // The distance between files is compared before the rank, and on a tie the lower seat wins:
    // from file 1, with foes in seats 0 and 2, seat 0 is chosen. `foes` must not be empty, which
    // `takeTurn` ensures by checking `isOver` first.
    return std::ranges::min(foes, {}, [&](const Fighter* foe) {
        return std::pair(std::abs(foe->file() - attacker.file()), foe->rank());
    });
}

/// By the "targets" of the skill table. A stunt that would reach nobody hits the foe in front.
Targets reachedBy(const std::string& pattern, const Fighter& attacker, Targets foes) {
    if (pattern == "weakest") return {std::ranges::min(foes, {}, &Fighter::hp)};
    // The faced foe and the front rank are settled before the erasing, because the test for each
    // foe compares with them.
    Fighter* faced = facedBy(attacker, foes);
    const int frontRank = foes.front()->rank();
    std::erase_if(foes, [&](const Fighter* foe) {
        // With foes in seats 1, 4, 5 and 8 and the attacker in file 1, "column" hits seat 1 (the
        // foremost rank still standing), "row" hits 1 and 4 (one file, front to back), "cross"
        // hits 1, 4 and 5 (the centre and the odd seats) and "all" hits the four.
        if (pattern == "column") return foe->rank() != frontRank;
        if (pattern == "row") return foe->file() != faced->file();
        if (pattern == "cross") return foe->seat != kCentreSeat && foe->seat % 2 == 0;
        return pattern != "all";
    });
    // Empty when the pattern is unknown, or for "cross" when only corner seats still stand.
    return foes.empty() ? Targets{faced} : foes;
}

// Good for a single `run`, since the sides, the steps and the outcome are changed as it goes and
// never reset.
class Simulation {
public:
    Simulation(Command& command, const LineUp& crew, const LineUp& foes, const LandRules& rules)
        : m_tables(command.tables()),
          m_random(command.random()),
          m_rules(rules),
          m_crew(muster(crew, false)),
          m_foes(muster(foes, true)) {}

    LandOutcome run(Json::Value& reply) {
        applyDeckAction();
        // Measured after the deck action, so wounds taken at sea do not lower the grade. It can
        // only be 0 for an empty crew, which cannot win and so never reaches the division.
        const int crewHp = hitPoints(m_crew);
        int rounds = 0;
        for (; !isOver() && rounds < m_rules.rounds; ++rounds) playRound();
        // Has to come before the merge, which puts the steps into the reply.
        addClosingStep();

        // With fleeing foes, running out of rounds still counts as a victory; otherwise no foe may
        // be left standing.
        m_outcome.won = !standing(m_crew).empty() && (m_rules.foesFlee || standing(m_foes).empty());
        if (m_outcome.won) grade(reply, rounds, static_cast<double>(hitPoints(m_crew)) / crewHp);
        merge(reply, object({{"selfList", describePlaces(m_crew)},
                             {"enemy", object({{"round_0", describePlaces(m_foes)}})},
                             {"round", object({{"round_0", m_steps}})},
                             {"win", m_outcome.won ? 1 : 0},
                             {"star", m_outcome.stars}}));
        return m_outcome;
    }

private:
    bool isOver() { return standing(m_crew).empty() || standing(m_foes).empty(); }
    Targets foesOf(const Fighter& fighter) { return standing(fighter.isFoe ? m_crew : m_foes); }
    Targets alliesOf(const Fighter& fighter) { return standing(fighter.isFoe ? m_foes : m_crew); }

    void applyDeckAction() {
        for (Fighter& fighter : fallsOnCrew(m_rules.deckAction, m_rules.wonAtSea) ? m_crew : m_foes) {
            switch (m_rules.deckAction) {
                case DECK_NONE: break;
                case DECK_RAGE: fighter.anger = kFullAnger; break;
                // The loss is rounded down, so 100 becomes 85 and 5 stays 5. It never fells
                // anybody.
                case DECK_WOUNDS: fighter.hp -= percentOf(fighter.hp, kDeckWoundPercent); break;
                case DECK_STRENGTH:
                    fighter.buffs.add(Buffs::kRoused, kDeckStrengthPercent, m_rules.rounds);
                    break;
            }
        }
    }

    // The sides take turns, each from its front rank to its last.
    void playRound() {
        // Chosen before anyone acts, as the standing foe in the highest seat. If the crew fells it
        // during the round, nobody runs away in that round.
        Fighter* runaway = m_rules.foesFlee ? standing(m_foes).back() : nullptr;
        // Turns alternate by place in the sorted sides, the crew first: with three of the crew
        // against one foe, the foe acts second and the rest of the crew follow.
        for (std::size_t i = 0; i < std::max(m_crew.size(), m_foes.size()); ++i) {
            if (i < m_crew.size()) takeTurn(m_crew[i]);
            if (i < m_foes.size() && !m_rules.foesFlee) takeTurn(m_foes[i]);
        }
        if (runaway && runaway->stands()) {
            // Noted on the latest step. There is one, because a round only starts with somebody of
            // the crew standing, and fleeing foes never hurt the crew. Flight bypasses `land`, so
            // the runaway counts neither as slain nor as damage dealt.
            m_steps[m_steps.size() - 1]["nextEscape"] = runaway->id;
            runaway->hp = kFled;
        }
    }

    void takeTurn(Fighter& fighter) {
        // Asked anew for each turn, since a fighter can fall, or the battle be decided, in the
        // middle of a round.
        if (!fighter.stands() || isOver()) return;
        // Counted down before the fighter acts. A buff of 3 turns that its stunt adds now is there
        // for its next two turns and gone at the start of the third.
        fighter.buffs.endTurn();
        if (fighter.anger >= kFullAnger) {
            performStunt(fighter);
        } else {
            strike(fighter, *facedBy(fighter, foesOf(fighter)), true);
        }
    }

    Json::Value& beginStep(const Fighter& actor) {
        return m_steps.append(object({{"aInfo", object({{"pID", actor.id}})},
                                      {"sList", describeStates(m_crew)},
                                      {"oList", describeStates(m_foes)}}));
    }

    // A counter is a strike of its own with its own step. It passes false for `mayBeCountered`, so
    // it cannot be answered in turn.
    void strike(Fighter& attacker, Fighter& target, bool mayBeCountered) {
        Json::Value& step = beginStep(attacker);
        const int damage = rollDamage(m_random, attacker.buffs.attack(attacker.attributes.str),
                                      target.buffs.defence(target.attributes.def));
        const bool critical = m_random.percent(attacker.style().critical);
        Json::Value& hit = step["uList"].append(land(target, damage, critical, attacker.style().hit));
        if (hit["uCrit"] == 1) step["aInfo"]["effect"] = EFFECT_CRITICAL;
        attacker.gainAnger();

        const bool canCounter = mayBeCountered && !m_rules.foesFlee && target.stands();
        // A dodged or blocked blow has already filled "effect" and draws no counter; a critical
        // one leaves it free and may.
        if (canCounter && !hit.isMember("effect") && m_random.percent(target.style().counter)) {
            // Set before the counter opens its step, so nothing is written to this step once a new
            // one has been added.
            hit["effect"] = EFFECT_COUNTER;
            strike(target, attacker, false);
        }
    }

    void performStunt(Fighter& attacker) {
        Json::Value& step = beginStep(attacker);
        step["aInfo"]["stunt"] = 1;
        const Json::Value& skill = m_tables.record("skill", attacker.stunt);
        const std::string pattern = skill["targets"].asString();
        // A stunt adds `sStr` to the buffed attack and is met by `sDef` instead of `def`.
        const int attack = saturated(std::int64_t{attacker.buffs.attack(attacker.attributes.str)} +
                                     attacker.attributes.sStr);
        const int power = skill["power"].asInt();

        if (pattern == "allies") {
            // The allies include the attacker itself, and the amount involves no chance.
            for (Fighter* ally : alliesOf(attacker))
                step["uList"].append(heal(*ally, percentOf(attack, power)));
        } else {
            for (Fighter* foe : reachedBy(pattern, attacker, foesOf(attacker))) {
                // Rolled for each foe against its own defence, then scaled: a roll of 80 at power
                // 150 becomes 120. It is never critical, but can be dodged or blocked.
                const int damage = rollDamage(m_random, attack, foe->buffs.defence(foe->attributes.sDef));
                step["uList"].append(land(*foe, percentOf(damage, power), false, HIT_STUNT));
            }
        }
        attacker.anger = 0;
        const std::string buff = m_tables.record("battle", attacker.stunt)["buff"].asString();
        if (buff.empty()) return;
        // Using the stunt again while the buff lasts replaces it, so the percentages do not add
        // up.
        attacker.buffs.add(buff, kBuffPercent, kBuffTurns);
        step["aInfo"]["buffEffect"] = buff;
    }

    /// Returns the target's element of "uList".
    Json::Value land(Fighter& target, int damage, bool critical, HitKind kind) {
        Json::Value hit = object({{"ID", target.id}, {"uEffect", kind}});
        // The two chances add up: a dodge of 5 with a buff of 35 makes 40 percent. A dodge returns
        // early, without "hpLose" and without anger for the target.
        if (m_random.percent(target.style().dodge + target.buffs.percent(Buffs::kHidden))) {
            hit["effect"] = EFFECT_DODGE;
            return hit;
        }
        // A block is only rolled for when the blow is not critical, so 100 damage becomes 150, or
        // 50 if blocked.
        if (critical) {
            hit["uCrit"] = 1;
            damage = raisedBy(damage, kCriticalPercent);
        } else if (m_random.percent(target.style().block)) {
            hit["effect"] = EFFECT_BLOCK;
            damage = percentOf(damage, kBlockedPercent);
        }
        // The target must still stand, or the upper bound would be below the lower. Capping at its
        // hit points makes "hpLose" and the total count only what was really lost: a blow of 100
        // on a target with 40 counts 40.
        damage = std::clamp(damage, 1, target.hp);
        hit["hpLose"] = damage;
        target.hp -= damage;
        target.gainAnger();
        if (target.isFoe) m_outcome.damageDealt = saturated(std::int64_t{m_outcome.damageDealt} + damage);
        if (target.isFoe && !target.stands()) m_outcome.slain.push_back(target.resId);
        return hit;
    }

    static Json::Value heal(Fighter& ally, int amount) {
        // Never heals above the maximum: at 480 of 500, an amount of 60 restores 20 and is
        // reported as an "hpLose" of -20.
        amount = std::min(amount, ally.attributes.hp - ally.hp);
        ally.hp += amount;
        return object({{"ID", ally.id}, {"uEffect", HIT_CURE}, {"hpLose", -amount}});
    }

    // The client clears the fallen away at the start of a step, so the last of them needs one more.
    void addClosingStep() {
        Targets survivors = standing(m_crew);
        if (survivors.empty()) survivors = standing(m_foes);
        if (!survivors.empty()) beginStep(*survivors.front())["aInfo"]["noFighting"] = 1;
    }

    void grade(Json::Value& reply, int rounds, double hpShare) {
        const std::size_t fallen = m_crew.size() - standing(m_crew).size();
        // With a crew of five, two fallen still give 2 stars (4 <= 5), and three give 1.
        m_outcome.stars = fallen == 0 ? 3 : 2 * fallen <= m_crew.size() ? 2 : 1;
        // Won in round 6, swiftness is 0.7 and "strScore" is 3.5 rounded up to 4; with half the
        // hit points left, "score" is 50 * 1.2 = 60. The lower bound keeps "strScore" at 1 or
        // more.
        const double swiftness = std::clamp(1 - kScoreLostPerRound * (rounds - kSwiftRounds), 0.1, 1.0);
        // Healing can lift a crew that came wounded above the total it started with.
        hpShare = std::min(hpShare, 1.0);
        reply["strScore"] = static_cast<int>(std::ceil(swiftness * kScoreSegments));
        reply["defScore"] = static_cast<int>(std::ceil(hpShare * kScoreSegments));
        reply["score"] = static_cast<int>(std::round(50 * (swiftness + hpShare)));
    }

    const Tables& m_tables;
    Random& m_random;
    LandRules m_rules;
    Side m_crew;
    Side m_foes;
    Json::Value m_steps{Json::arrayValue};
    LandOutcome m_outcome;
};

}  // namespace

LandOutcome fightOnLand(Command& command, const LineUp& crew, const LineUp& foes, const LandRules& rules) {
    return Simulation(command, crew, foes, rules).run(command.reply());
}

}  // namespace server
