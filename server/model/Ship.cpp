/*
 * Works directly on one ship's stored JSON: fits and removes equipment, posts sailors to cabins,
 * and derives the ship's fighting values from all of it. Nothing derived is kept here;
 * attributes() reloads the mounted pieces and sailors on each call, so toJson() reflects whatever
 * the last change wrote. Mounts and cabins are stored under their number as a string key, and an
 * empty one simply has no entry.
 */
#include "server/model/Ship.h"

#include <algorithm>

#include "server/StoredNumbers.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"

namespace server {
namespace {

constexpr double kGrowthPerLevel = 0.2;
constexpr int kFigureheadMount = 13;

/// What the sailor of each cabin adds to. The officer makes the figurehead act more often instead.
constexpr std::pair<SubOccupation, int Attributes::*> kCabinBonuses[] = {
    {HELMSMAN, &Attributes::str}, {SHIPWRIGHT, &Attributes::def}, {CHAPLAIN, &Attributes::hp}};

}  // namespace

Ship::Ship(Command& command, Json::Value& state)
    : name(state["name"]),
      level(state["level"]),
      look(state["look"]),
      trainingEnds(state["trainingEnds"]),
      m_command(command),
      m_state(state) {}

Attributes Ship::attributes() const {
    // Level 1 gives a factor of 1 and level 6 gives 1 + 0.2 * 5 = 2. Only the configured base
    // grows; the bonuses of look, equipment and sailors are added afterwards, unscaled.
    Attributes total = Attributes::from(config()).grown(1 + kGrowthPerLevel * (level - 1.0));
    total += Attributes::from(m_command.tables().record("ship_avatar", look.get())["bonus"]);
    for (int pos = kFirstMount; pos <= kLastMount; ++pos) {
        if (const auto piece = equipment(pos)) total += piece->attributes();
    }
    for (const auto& [cabin, attribute] : kCabinBonuses) {
        // The sum is formed in 64 bits, so it cannot overflow an int before saturated() narrows
        // it.
        if (const auto teammate = sailor(cabin))
            total.*attribute = saturated(std::int64_t{total.*attribute} + teammate->sailingSkillValue());
    }
    return total;
}

Json::Value Ship::gainExp(int amount) {
    // The gain must come before toJson(), which otherwise would describe the ship as it was.
    const Json::Value progress = experience().gain(amount, levelCap());
    Json::Value json = toJson();
    merge(json, progress);
    return json;
}

// Half the role's level, rounded down but at least 1: a role at 31 allows 15, and a role at 1
// still allows 1 where the division gives 0.
int Ship::levelCap() const {
    return std::max(1, m_command.role().level() / 2);
}

ItemType Ship::mountType(int pos) const {
    require(pos >= kFirstMount && pos <= kLastMount, "there is no such mount");
    // Mounts count from 1 and the array from 0, so mount 13 reads element 12.
    return static_cast<ItemType>(config()["PosType"][pos - 1]["type"].asInt());
}

std::optional<Item> Ship::equipment(int pos) const {
    // The const view matters: on a mutable Json::Value, looking up a missing key would insert a
    // null into the role's record.
    const Json::Value& stored = std::as_const(m_state)["mounts"][std::to_string(pos)];
    if (stored.isNull()) return std::nullopt;
    return Item::load(m_command.tables(), stored);
}

std::optional<Item> Ship::figurehead() const {
    return equipment(kFigureheadMount);
}

std::optional<Item> Ship::mount(int pos, Item piece) {
    require(mountType(pos) == piece.type(), piece.resId() + " does not fit there");
    require(Fleet(m_command).isPositionOpen(pos), "the mount is locked");
    require(m_command.role().level() >= piece.config()["level"].asInt(),
            piece.resId() + " needs a higher level");
    // Every check stands above this line, so a refused piece leaves the mount's present one in
    // place.
    auto previous = unmount(pos);
    // A mount holds a single piece, whatever the size of the stack passed in. The parameter is a
    // copy, so the caller's own count stays unchanged.
    piece.count = 1;
    m_state["mounts"][std::to_string(pos)] = piece.store();
    return previous;
}

std::optional<Item> Ship::unmount(int pos) {
    // Loaded before the entry is removed, since the stored data is gone afterwards. An empty mount
    // yields nullopt.
    auto piece = equipment(pos);
    m_state["mounts"].removeMember(std::to_string(pos));
    return piece;
}

std::optional<Teammate> Ship::sailor(int cabin) const {
    const Json::Value& id = std::as_const(m_state)["cabins"][std::to_string(cabin)];
    if (id.isNull()) return std::nullopt;
    return Crew(m_command).get(id.asString());
}

// The cabin follows from the teammate's sub-occupation, and whoever held it is overwritten.
void Ship::post(const Teammate& teammate) {
    const Fleet fleet(m_command);
    require(teammate.inTeam, "the teammate is benched");
    require(fleet.isPositionOpen(teammate.subOccupation), "the cabin is locked");
    // A sailor serves in one cabin at a time, so the old post is cleared first; clearing it after
    // the write could also erase the new entry.
    if (auto previous = fleet.findSailor(teammate.id())) previous->relieve(teammate.id());
    m_state["cabins"][std::to_string(teammate.subOccupation.get())] = teammate.id();
}

void Ship::relieve(const std::string& teammateId) {
    Json::Value& cabins = m_state["cabins"];
    // getMemberNames() returns a separate list, so removing entries does not disturb the loop.
    for (const std::string& cabin : cabins.getMemberNames()) {
        if (cabins[cabin] == teammateId) cabins.removeMember(cabin);
    }
}

int Ship::trainingSecondsLeft() const {
    return secondsUntil(m_command, trainingEnds);
}

Json::Value Ship::toJson() const {
    const Attributes values = attributes();
    const auto inUse = Fleet(m_command).inUse();
    Json::Value json = object({{"sID", id()},
                               {"type", type()},
                               {"name", name},
                               {"resID", look},
                               {"defaultAvatar", config()["defaultAvatar"]},
                               {"isUse", inUse && inUse->id() == id()},
                               {"lastTime", trainingSecondsLeft()},
                               {"hp", values.hp},
                               {"str", values.str},
                               {"def", values.def},
                               {"accurate", values.accurate},
                               {"dodge", values.dodge},
                               {"crit", values.crit},
                               {"shipFValue", values.fightValue()},
                               {"cabinList", describeCabins()},
                               {"equipList", describeMounts()}});
    merge(json, experience().toJson());
    return json;
}

Json::Value Ship::describeCabins() const {
    Json::Value list(Json::arrayValue);
    // Empty cabins are listed too, with an empty pID, whereas describeMounts() leaves empty mounts
    // out.
    for (int cabin = HELMSMAN; cabin <= CHAPLAIN; ++cabin) {
        const auto teammate = sailor(cabin);
        list.append(object({{"pos", cabin}, {"type", cabin}, {"pID", teammate ? teammate->id() : ""}}));
    }
    return list;
}

Json::Value Ship::describeMounts() const {
    Json::Value list(Json::arrayValue);
    for (int pos = kFirstMount; pos <= kLastMount; ++pos) {
        // append() returns a reference to the element just added, so equipPos lands in the list's
        // copy.
        if (const auto piece = equipment(pos)) list.append(piece->toJson())["equipPos"] = pos;
    }
    return list;
}

}  // namespace server
