// What roles start with: a beginner, the ready role, and the seeded characters who stand in for other
// players.
#include <algorithm>
#include <numeric>

#include "server/Rules.h"
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"
#include "server/model/Tasks.h"

namespace server {
namespace {

/// The order in which a crew takes the seats that are open: the front rank first, from its middle.
constexpr int kSeatOrder[] = {1, 4, 0, 2, 7, 3, 5, 6, 8};

/// Veterans' equipment lags behind their level, so that there is something left to do.
constexpr int kLevelsBehindInGear = 5;

const Json::Value& startOf(Command& command, const char* who) {
    return command.tables().record("role_start", who);
}

/// The best item of a type that a veteran would own by now.
std::optional<std::string> usualGear(Command& command, ItemType type, int occupation = 0) {
    const int level = std::max(1, command.role().level() - kLevelsBehindInGear);
    const Json::Value* best = nullptr;
    for (const Json::Value& item : command.tables().table("item_config")) {
        if (item["type"].asInt() != static_cast<int>(type) || item["level"].asInt() > level) continue;
        if (item["occ"].asInt() != 0 && item["occ"].asInt() != occupation) continue;
        if (!best || item["level"].asInt() > (*best)["level"].asInt()) best = &item;
    }
    return best ? std::optional((*best)["resID"].asString()) : std::nullopt;
}

/// Each entry is a kind, or an object with the kind's "resID" and the "name" and "subOcc" that it is given.
void recruitAll(Command& command, const Json::Value& kinds) {
    for (const Json::Value& kind : kinds) {
        if (!kind.isObject()) {
            Crew(command).recruit(Teammate::roll(command, kind.asString()));
            continue;
        }
        Json::Value teammate = Teammate::roll(command, kind["resID"].asString());
        for (const char* given : {"name", "subOcc"}) {
            if (kind.isMember(given)) teammate[given] = kind[given];
        }
        Crew(command).recruit(teammate);
    }
}

/// Seats as many as the level allows, the heroes before the others.
void seatCrew(Command& command) {
    Formation formation(command);
    std::vector<std::string> waiting;
    for (const bool heroes : {true, false}) {
        for (const Teammate& teammate : Crew(command).all()) {
            if (teammate.isHero() == heroes) waiting.push_back(teammate.id());
        }
    }
    waiting.resize(std::min<std::size_t>(waiting.size(), formation.limits()["num"].asUInt()));

    std::vector<std::string> seats(Formation::kSeats, Formation::kEmptySeat);
    auto next = waiting.begin();
    for (const int seat : kSeatOrder) {
        if (next != waiting.end() && contains(formation.limits()["seats"], seat)) seats[seat] = *next++;
    }
    formation.assign(seats);
}

void outfitCrew(Command& command) {
    const int level = command.role().level();
    for (Teammate& teammate : Crew(command).all()) teammate.level = std::max(1, level - kLevelsBehindInGear);
    seatCrew(command);
    for (auto& [seat, teammate] : Formation(command).members()) {
        teammate.level = std::max(1, level - 1);
        for (const ItemType slot : Teammate::kSlots) {
            teammate.wear(
                Item::create(command, *usualGear(command, slot, teammate.occupation()), 1, level / 2));
        }
    }
}

void outfitShip(Command& command) {
    const Fleet fleet(command);
    Ship ship = *fleet.inUse();
    ship.level = std::max(1, ship.levelCap() - 2);
    for (int pos = Ship::kFirstMount; pos <= Ship::kLastMount; ++pos) {
        const auto gear = usualGear(command, ship.mountType(pos));
        if (gear && fleet.isPositionOpen(pos)) ship.mount(pos, Item::create(command, *gear));
    }
    for (const auto& [seat, teammate] : Formation(command).members()) {
        if (fleet.isPositionOpen(teammate.subOccupation)) ship.post(teammate);
    }
}

/// Hands out one of role_start's kits.
void giveKit(Command& command, const Json::Value& kit) {
    for (const std::string& key : kit["lasting"].getMemberNames()) {
        Ledger::lasting(command)[key] = kit["lasting"][key];
    }
    Wallet wallet(command);
    wallet.grant(Currency::Silver, kit["coin"].asInt());
    wallet.grant(Currency::Gold, kit["money"].asInt());
    wallet.grant(Currency::Prestige, kit["prestige"].asInt());
    recruitAll(command, kit["crew"]);
    for (const Json::Value& ship : kit["ships"])
        Fleet(command).build(ship["type"].asInt(), ship["name"].asString());
    for (const std::string& resId : kit["items"].getMemberNames()) {
        Bag::holding(command, resId).add(resId, kit["items"][resId].asInt());
    }
}

/// Finishes the kit's "finishedTasks" and all that come before them, with the tasks that a defeat on the way
/// would have brought.
void skipTasks(Command& command, const Json::Value& kit) {
    Tasks tasks(command);
    for (const Json::Value& id : kit["finishedTasks"]) {
        for (Json::Value earlier = id; !earlier.isNull();
             earlier = command.tables().record("task", earlier.asString())["after"]) {
            tasks.finish(earlier.asString());
        }
    }
    const Json::Value& table = command.tables().table("task");
    for (const std::string& id : table.getMemberNames()) {
        const Json::Value& task = table[id];
        if (!task["lostTo"].asString().empty() &&
            std::as_const(command.state())["finishedTasks"].isMember(task["after"].asString()))
            tasks.finish(id);
    }
    tasks.giveDue();
}

/// A role that plays the tutorial holds its first task only, and sails a loaned ship until it is done.
void startTutorial(Command& command, const Json::Value& kit) {
    for (const Json::Value& id : kit["tasks"]) Tasks(command).give(id.asString());
}

/// A kind of adventurer that differs from `kind` in its pictures only, or `kind` itself when there is none.
std::string lookAlikeOf(const Tables& tables, const std::string& kind) {
    constexpr const char* kPictures[] = {"headImg", "bodyImg"};
    const Json::Value& kinds = tables.table("player");
    const auto withoutPictures = [&](Json::Value row) {
        for (const char* key : kPictures) row.removeMember(key);
        row.removeMember("resID");
        return row;
    };
    const Json::Value wanted = withoutPictures(kinds[kind]);
    for (const std::string& other : kinds.getMemberNames()) {
        const bool looksOther = std::ranges::none_of(
            kPictures, [&](const char* key) { return kinds[other][key] == kinds[kind][key]; });
        if (looksOther && withoutPictures(kinds[other]) == wanted) return other;
    }
    return kind;
}

/// The kits name the fencer, the gunner and the ship as the story calls the player's own. Another captain
/// fights beside them in the same battle, so its crew are look-alikes of the kit's, as strong and rolled with
/// the same dice, under the names that they were recruited with; and the ship takes one of the names that the
/// shipyard suggests, chosen by the captain's name so that the server's dice roll as they would without it.
Json::Value withNamesOfTheirOwn(Command& command, Json::Value kit) {
    for (Json::Value& kind : kit["crew"]) {
        if (!kind.isObject()) kind = object({{"resID", kind}});
        kind.removeMember("name");
        kind["resID"] = lookAlikeOf(command.tables(), kind["resID"].asString());
    }
    const Json::Value& names = command.tables().table("ship_name")["shipFirstName"];
    if (!names.isArray() || names.empty()) return kit;  // the ships keep the kit's names
    const std::string captain = command.role().name();
    const auto choice = std::accumulate(captain.begin(), captain.end(), 0u, [](unsigned sum, char letter) {
        return sum + static_cast<unsigned char>(letter);
    });
    for (Json::Value& ship : kit["ships"]) ship["name"] = names[choice % names.size()];
    return kit;
}

void startAsBeginner(Command& command) {
    const bool seeded = command.role().isSeeded();
    const bool guided = command.guidesFirstSteps() && command.realm().id() != REALM_READY && !seeded;
    const Json::Value& story = startOf(command, guided ? "tutorial" : "beginner");
    const Json::Value kit = seeded ? withNamesOfTheirOwn(command, story) : story;
    giveKit(command, kit);
    seatCrew(command);
    Supplies supplies(command);
    supplies.recover();
    for (const Currency supply : {Currency::Power, Currency::Food, Currency::Endurance})
        supplies.refill(supply);
    if (guided) return startTutorial(command, kit);
    skipTasks(command, kit);
}

/// Passes the normal missions below the role's level.
void passMissions(Command& command) {
    constexpr int kStars[] = {3, 3, 2};
    Json::Value& passed = Ledger::lasting(command)["mission"];
    const Json::Value& stages = command.tables().table("mission");
    for (Json::ArrayIndex stage = 0; stage + 1 < stages.size(); ++stage) {
        for (const Json::Value& mission : stages[stage]["missions"]) {
            if (mission["needLevel"].asInt() >= command.role().level()) return;
            const int stars = kStars[passed.size() % std::size(kStars)];
            passed[mission["resID"].asString()] = object({{"mID", mission["resID"]}, {"star", stars}});
        }
    }
}

void makeReady(Command& command) {
    const Json::Value& kit = startOf(command, "ready");
    giveKit(command, kit);
    outfitCrew(command);
    outfitShip(command);
    passMissions(command);
    skipTasks(command, kit);
}

void seedCharacters(Command& command) {
    const Json::Value& table = command.tables().table("seeded_roles");
    for (const std::string& name : table.getMemberNames()) {
        const Json::Value& row = table[name];
        Command seeded = command.as(command.realm().createRole(name, row["imgID"].asInt()));
        runHooks(Moment::RoleCreated, seeded);
        seeded.state()["level"] = row["level"];
        giveKit(seeded, row);
        outfitCrew(seeded);
        outfitShip(seeded);
        // A look that only other captains sail, so that a sea fight never shows the player's ship on both
        // sides.
        const std::string look = row["look"].asString();
        require(command.tables().record("ship_avatar", look)["price"].asInt() == 0, look + " is on sale");
        Fleet(seeded).inUse()->look = look;
    }
}

/// The first login tells the whole state, so how it came about is no news.
void forgetEvents(Command& command) {
    command.as(command.role()).finish();
}

const Hook kSeed{Moment::RealmOpened, seedCharacters, Hook::kFirst};
const Hook kBeginner{Moment::RoleCreated, startAsBeginner, Hook::kFirst};
const Hook kReady{Moment::RoleMadeReady, makeReady, Hook::kFirst};
const Hook kQuietBeginner{Moment::RoleCreated, forgetEvents, Hook::kLast};
const Hook kQuietReady{Moment::RoleMadeReady, forgetEvents, Hook::kLast};

}  // namespace
}  // namespace server
