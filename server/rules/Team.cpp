// Who is in the team, and who of them fights where.
#include "server/Rules.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Deeds.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"

namespace server {
namespace {

// Both values also serve as the bounds that rank() passes when it reads "type".
enum RankType { kLeaveTeam = 0, kJoinTeam = 1 };

void sendFormation(Command& command) {
    command.reply()["formationList"] = Formation(command).toJson();
    command.reply()["roleFightValue"] = Captain(command).fightValue();
}

// Stores the client's list first, then lets sendFormation() read the stored seats back, so the
// reply shows what was kept and the fight value that follows from it.
void setFormation(Command& command) {
    Formation(command).assign(command.params().list("formation"));
    reportDeed(command, Deed::ChangeFormation);
    sendFormation(command);
}

/// Takes a teammate out of the team. The equipment goes into the bag, and the seat and the cabin fall vacant.
void standDown(Command& command, Teammate teammate) {
    // Declined before any equipment moves, so a teammate in training stays as it was.
    if (teammate.trainingSecondsLeft() > 0) decline("fireState", 1);

    std::vector<Item> unloaded;
    for (const ItemType slot : Teammate::kSlots) {
        if (const auto piece = teammate.takeOff(slot)) unloaded.push_back(Bag(command).put(*piece));
    }
    command.reply()["unloadEquipList"] = toJsonArray(unloaded);

    // The ship has to be looked up while the teammate still has its cabin; after bench() the
    // search by sailor would find none. Its JSON is taken later and so shows the cabin vacant.
    const auto ship = Fleet(command).findSailor(teammate.id());
    Crew(command).bench(teammate.id());
    // Checked after the bench, so it counts who is left: taking out the only fighter fails here.
    require(!Formation(command).members().empty(), "somebody must fight");
    if (ship) command.reply()["ship"] = ship->toJson();
    sendFormation(command);
}

void fire(Command& command) {
    const std::string& id = command.params().text("pID");
    Crew crew(command);
    // Standing down comes before dismiss(), because it needs the teammate's equipment, seat and
    // cabin.
    standDown(command, crew.get(id));
    crew.dismiss(id);
}

void rank(Command& command) {
    const bool joins = command.params().integer("type", kLeaveTeam, kJoinTeam) == kJoinTeam;
    Crew crew(command);
    Teammate teammate = crew.get(command.params().text("pID"));
    // Refuses a request that would change nothing, in both directions: joining when in the team,
    // leaving when out of it.
    require(teammate.inTeam.get() != joins, "the teammate is there already");
    if (joins) {
        require(!crew.isTeamFull(), "the team is full");
        teammate.inTeam = true;
    } else {
        standDown(command, teammate);
    }
    merge(command.reply(), teammate.toJson());
}

const Commands kCommands{{"setFormation", setFormation}, {"fire", fire}, {"rank", rank}};

}  // namespace
}  // namespace server
