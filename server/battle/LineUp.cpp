/*
 * Builds the line-ups for land battles from a role's formation or from monster records, and can
 * raise their attack afterwards. `missionLineUp` only unrolls a mission's counts into ids and
 * leaves the seating to `monsterLineUp`.
 */
#include "server/battle/LineUp.h"

#include "server/battle/Damage.h"
#include "server/model/Formation.h"

namespace server {
namespace {

/// The middle of each rank is filled before its flanks.
constexpr int kMonsterSeats[Formation::kSeats] = {1, 0, 2, 4, 3, 5, 7, 6, 8};
constexpr double kMonsterGrowthPerLevel = 0.22;

}  // namespace

LineUp crewLineUp(Command& command) {
    LineUp lineUp;
    for (const auto& [seat, teammate] : Formation(command).members()) {
        lineUp.push_back({.resId = teammate.kind(),
                          .seat = seat,
                          .occupation = teammate.occupation(),
                          .quality = teammate.quality(),
                          .stunt = teammate.stunt(),
                          .attributes = teammate.attributes()});
    }
    return lineUp;
}

LineUp monsterLineUp(const Tables& tables, const std::vector<std::string>& resIds, int level) {
    // Also keeps the index into `kMonsterSeats` within the table.
    require(resIds.size() <= Formation::kSeats, "too many monsters for one battle");
    LineUp lineUp;
    for (const std::string& resId : resIds) {
        const Json::Value& monster = tables.record("monster", resId);
        // The count so far picks the seat: the first monster takes seat 1, the second seat 0, the
        // third seat 2.
        lineUp.push_back({.resId = resId,
                          .seat = kMonsterSeats[lineUp.size()],
                          .occupation = monster["occ"].asInt(),
                          .quality = monster["quality"].asInt(),
                          .stunt = monster["stunt"].asString(),
                          .attributes = attributesAtLevel(monster, level, kMonsterGrowthPerLevel)});
    }
    return lineUp;
}

LineUp missionLineUp(const Tables& tables, const Json::Value& mission) {
    std::vector<std::string> resIds;
    for (const Json::Value& kind : mission["enemys"]) {
        // A kind with "num" 3 adds its id three times, so that each monster gets its own seat.
        resIds.insert(resIds.end(), kind["num"].asUInt(), kind["resID"].asString());
    }
    return monsterLineUp(tables, resIds);
}

// Raises `str` alone; the `sStr` that a stunt adds stays as it was.
void raiseAttack(LineUp& lineUp, int percent) {
    for (Combatant& fighter : lineUp) fighter.attributes.str = raisedBy(fighter.attributes.str, percent);
}

}  // namespace server
