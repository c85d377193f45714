/*
 * Raises the role's level and works out the figures by which it is shown. `gainExp` lets
 * `Experience` change the stored level first and then celebrates every level passed. Strength, VIP
 * rank and picture are worked out on each call, not kept here; `card` returns them for another
 * viewer, while `send` merges the role's own into the reply.
 */
#include "server/model/Captain.h"

#include <algorithm>
#include <limits>

#include "server/StoredNumbers.h"
#include "server/model/Bag.h"
#include "server/model/Deeds.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"

namespace server {
namespace {

constexpr int kLevelsPerMilestone = 10;
constexpr int kCellsPerMilestone = 4;
constexpr int kFriendsPerMilestone = 5;

Experience experienceOf(Command& command) {
    return {command.tables(), Experience::kPeople, command.state()};
}

}  // namespace

void Captain::gainExp(int amount) {
    const int lastLevel = level();
    merge(m_command.reply(), experienceOf(m_command).gain(amount, std::numeric_limits<int>::max()));
    // Each level passed has its turn: a gain from 9 to 11 celebrates 10 and 11, so the milestone
    // at 10 is not skipped. `level()` must be read before the gain for the start and after it for
    // the end.
    for (int reached = std::max(lastLevel, 0) + 1; reached <= level(); ++reached) celebrate(reached);
}

void Captain::celebrate(int newLevel) {
    Supplies(m_command).refill(Currency::Power);
    reportDeed(m_command, Deed::ReachLevel, std::to_string(newLevel));
    if (newLevel % kLevelsPerMilestone != 0) return;

    Bag bag(m_command);
    // Cut to the room left, because `enlarge` would refuse the whole command beyond it. With 2
    // cells left the bag grows by 2, and at its largest by 0.
    bag.enlarge(std::min(kCellsPerMilestone, bag.largestCapacity() - bag.capacity()));
    Field<int> friendLimit = Ledger::lasting(m_command).number("friendMaxCount");
    friendLimit += kFriendsPerMilestone;
    // These are the new totals, not what was added.
    m_command.push(SVREVT_DATA, object({{"pos", bag.capacity()}, {"friendMaxCount", friendLimit}}));
}

bool Captain::hasFeature(const std::string& feature) const {
    return level() >= m_command.tables().record("new_func_level", feature)["level"].asInt();
}

int Captain::vipLevel() const {
    return Ledger::lasting(m_command).number("vipLevel");
}

int Captain::vipPower(const std::string& column) const {
    return m_command.tables().record("vip_power", vipLevel())[column].asInt();
}

int Captain::fightValue() const {
    std::int64_t total = 0;
    for (const auto& [seat, teammate] : Formation(m_command).members()) {
        // Each value may be as large as an int, so they are summed in 64 bits and cut to an int
        // once, at the end.
        total += teammate.attributes().fightValue();
    }
    if (const auto ship = Fleet(m_command).inUse()) total += ship->attributes().fightValue();
    return saturated(total);
}

Json::Value Captain::pictureFor(const Role& viewer) const {
    const Role& role = m_command.role();
    const Json::Value& picture = role.state["imgID"];
    // A role that is not seeded, or that looks at itself, keeps its picture even when it equals
    // the viewer's.
    if (role.isSeeded() && role.id != viewer.id && picture == viewer.state["imgID"]) {
        return picture.asInt() % kRolePictures + 1;  // the next of the pictures that a player can choose
    }
    return picture;
}

Json::Value Captain::card(const Role& viewer) const {
    const Role& role = m_command.role();
    return object({{"rid", role.id},
                   {"name", role.name()},
                   {"imgID", pictureFor(viewer)},
                   {"level", level()},
                   {"vipLevel", vipLevel()},
                   {"fValue", fightValue()}});
}

// The stored picture goes out unchanged, since here the role is the one being told. The experience
// part reports no gain: "earnExp" is 0 and "lastLevel" equals "level".
void Captain::send() {
    const Role& role = m_command.role();
    merge(m_command.reply(), experienceOf(m_command).toJson());
    merge(m_command.reply(),
          object({{"rName", role.name()}, {"imgID", role.state["imgID"]}, {"roleFightValue", fightValue()}}));
}

}  // namespace server
