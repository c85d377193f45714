// The arena: one ladder for each game server, on which the winner of a challenge takes the better place, and
// a reward by rank once a day.
#include <algorithm>
#include <optional>
#include <set>

#include "protocol/ArenaAward.h"
#include "server/Rules.h"
#include "server/battle/Boarding.h"
#include "server/model/Captain.h"
#include "server/model/Deeds.h"
#include "server/model/Friends.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"

namespace server {
namespace {

/// The ids of the ranked roles, best first.
using Ladder = std::vector<std::string>;

constexpr int kUnranked = 0;
constexpr int kOpponentsAbove = 7;
constexpr int kOpponentsListed = 10;
constexpr int kRanksListed = 100;
constexpr int kWinnerPrestige = 30;
constexpr int kLoserPrestige = 10;
constexpr char kStone[] = "PYS";

/// The ladder holds each ranked role once, by its id. A role that is no longer there is no damage: see
/// `loadLadder`.
void checkLadder(const Json::Value& ladder, Realm&, const Tables&) {
    require(ladder.isArray(), "the ladder is no list");
    std::set<std::string> ranked;
    for (const Json::Value& id : ladder)
        require(id.isString() && ranked.insert(id.asString()).second,
                "a place holds no id, or one held before");
}

void saveLadder(Command& command, const Ladder& ladder, std::size_t firstMoved);

/// Without the roles that are no longer there, such as one whose row was deleted or moved to the other
/// server: those below them move up, as below a role that leaves the ladder.
Ladder loadLadder(Command& command) {
    const Json::Value& stored = command.realm().shared("arena");
    const bool allThere = command.realm().hasRoles(stored);
    Ladder ladder;
    std::optional<std::size_t> firstMoved;
    for (const Json::Value& id : stored) {
        if (allThere || command.realm().hasRole(id.asString())) {
            ladder.push_back(id.asString());
        } else if (!firstMoved) {
            firstMoved = ladder.size();
        }
    }
    if (firstMoved) saveLadder(command, ladder, *firstMoved);
    return ladder;
}

/// Tells the role at a place of the ladder (from 0) its rank. The rank is all that changes, so the role need
/// not be loaded: a ladder of many roles moves them all down when a newcomer is placed high.
void tellRank(Command& command, const Ladder& ladder, std::size_t place) {
    command.realm().setMember(ladder.at(place), "lasting", "rank", static_cast<int>(place) + 1);
}

void storeLadder(Command& command, const Ladder& ladder) {
    Json::Value& stored = command.realm().shared("arena") = Json::arrayValue;
    for (const std::string& id : ladder) stored.append(id);
}

/// Also tells their ranks to the roles from `firstMoved` (a place from 0) on; those above it keep theirs.
void saveLadder(Command& command, const Ladder& ladder, std::size_t firstMoved) {
    storeLadder(command, ladder);
    for (std::size_t place = firstMoved; place < ladder.size(); ++place) tellRank(command, ladder, place);
}

int rankOf(Command& command) {
    return Ledger::lasting(command).number("rank");
}

/// Of a copy, so that a look along the ladder holds one role at a time.
int fightValueOf(Command& command, const std::string& id) {
    Role theirs = command.realm().copyOfRole(id);
    Command seen = command.as(theirs);
    return Captain(seen).fightValue();
}

/// Places the role above the first that is weaker, and saves the ladder.
void placeByStrength(Command& command, Ladder& ladder, const std::string& id) {
    const int strength = fightValueOf(command, id);
    // A role whose record cannot be read keeps its place, and is never passed.
    const auto isWeaker = [&](const std::string& other) {
        bool weaker = false;
        command.realm().readsRole(other, [&] { weaker = fightValueOf(command, other) < strength; });
        return weaker;
    };
    const auto place = ladder.insert(std::ranges::find_if(ladder, isWeaker), id);
    saveLadder(command, ladder, place - ladder.begin());
}

/// A role starts at the foot of the ladder when it first comes to the arena.
void enrol(Command& command) {
    if (rankOf(command) != kUnranked) return;
    Ladder ladder = loadLadder(command);
    ladder.push_back(command.role().id);
    saveLadder(command, ladder, ladder.size() - 1);
    command.state()["arenaRewardDay"] = dayNumber(command);
}

void sendRoles(Command& command, int firstRank, int count) {
    const Ladder ladder = loadLadder(command);
    Json::Value& list = command.reply()["roleList"] = Json::arrayValue;
    for (int rank = firstRank; rank < std::int64_t{firstRank} + count && rank <= std::ssize(ladder); ++rank) {
        if (isDamaged(command, ladder[rank - 1])) continue;
        // A copy, so that the list holds one role at a time.
        command.realm().readsRole(ladder[rank - 1], [&] {
            Role role = command.realm().copyOfRole(ladder[rank - 1]);
            Command theirs = command.as(role);
            merge(list.append(Captain(theirs).card(command.role())),
                  object({{"rName", theirs.role().name()}, {"rank", rank}}));
        });
    }
}

void arenaFind(Command& command) {
    enrol(command);
    sendRoles(command, std::max(1, rankOf(command) - kOpponentsAbove), kOpponentsListed);
    Ledger::lasting(command).send({"rank"});
}

void arenaRank(Command& command) {
    sendRoles(command, 1, kRanksListed);
}

void arenaPK(Command& command) {
    enrol(command);
    Role& rival = roleShownToOthers(command, command.params().text("pkRid"));
    Command theirs = command.as(rival);
    require(rival.id != command.role().id && rankOf(theirs) != kUnranked, "that role cannot be challenged");
    Ledger today = Ledger::today(command);
    today.spend("restArTimes");

    const bool won = fightRole(command, rival);
    if (won && rankOf(theirs) < rankOf(command)) {
        // By their places on the ladder, which the ranks in the records only copy.
        Ladder ladder = loadLadder(command);
        const auto higher = std::ranges::find(ladder, rival.id);
        const auto lower = std::ranges::find(ladder, command.role().id);
        if (higher < lower && lower != ladder.end()) {
            std::iter_swap(higher, lower);
            storeLadder(command, ladder);
            tellRank(command, ladder, higher - ladder.begin());
            tellRank(command, ladder, lower - ladder.begin());
        }
    }
    Ledger lasting = Ledger::lasting(command);
    lasting.number(won ? "winTimes" : "loseTimes") += 1;
    lasting.send({"rank", "winTimes", "loseTimes"});
    command.reply()["restTimes"] = today["restArTimes"];

    const int prestige = won ? kWinnerPrestige : kLoserPrestige;
    grant(command, {.prestige = prestige});
    command.reply()["earnPrestige"] = prestige;
    reportDeed(command, Deed::FightInArena);
    if (won) reportDeed(command, Deed::WinArenaFight);
}

void arenaReward(Command& command) {
    Ledger lasting = Ledger::lasting(command);
    lasting.spend("arenaReward");
    const Json::Value& award = command.tables().record("arena_award", std::to_string(command.role().level()));
    const int prestige = protocol::arenaPrestige(award["prestige"].asInt(), rankOf(command));
    const int stones = protocol::arenaStones(award["stone"].asInt(), rankOf(command));
    const Granted granted = grant(command, {.prestige = prestige, .items = {{kStone, stones}}});

    lasting.send({"rank"});
    merge(command.reply(), object({{"earnPrestige", prestige},
                                   {"stone", object({{"resID", kStone}, {"count", stones}})},
                                   {"stones", granted.stacks}}));
}

/// Rewards that were not collected do not add up.
void offerDailyReward(Command& command) {
    if (rankOf(command) == kUnranked) return;
    Json::Value& lastDay = command.state()["arenaRewardDay"];
    if (!isPastDay(lastDay.asInt(), dayNumber(command))) return;
    lastDay = dayNumber(command);
    Ledger::lasting(command).number("arenaReward") = 1;
}

void rankSeededRoles(Command& command) {
    Ladder ladder;
    for (const Role* role : command.realm().seededRoles()) placeByStrength(command, ladder, role->id);
}

/// A ladder that cannot be read leaves the role unranked, until the arena itself needs the ladder.
void rankReadyRole(Command& command) {
    command.realm().readsShared("arena", [&] {
        Ladder ladder = loadLadder(command);
        placeByStrength(command, ladder, command.role().id);
    });
}

/// A ladder that cannot be read is left as it is.
void leaveLadder(Command& command) {
    command.realm().readsShared("arena", [&] {
        Ladder ladder = loadLadder(command);
        const auto place = std::ranges::find(ladder, command.role().id);
        if (place == ladder.end()) return;
        saveLadder(command, ladder, ladder.erase(place) - ladder.begin());
    });
}

const Commands kCommands{
    {"arenaFind", arenaFind}, {"arenaRank", arenaRank}, {"arenaPK", arenaPK}, {"arenaReward", arenaReward}};
const Hook kSeeded{Moment::RealmOpened, rankSeededRoles};
const Hook kReady{Moment::RoleMadeReady, rankReadyRole};
const Hook kNewDay{Moment::BeforeCommand, offerDailyReward};
const Hook kDeleted{Moment::RoleDeleted, leaveLadder};
const SharedDocument kLadder{"arena", checkLadder};

}  // namespace
}  // namespace server
