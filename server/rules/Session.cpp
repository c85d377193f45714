// Keeps the client in step with its role: the login reply, the periodic synchronisation and the client's
// settings.
#include "server/Rules.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"
#include "server/model/Tasks.h"
#include "server/model/Training.h"

namespace server {
namespace {

// Sends the client the role's state, in full at login and in its time-dependent part at each
// synchronisation. Both paths go through takeDayChange, which stores the day last seen by the
// client, and through sendTimedState, so the two replies agree on what time alone changes. A hook
// brings supplies up to date before commands run, and clientSet stores small settings that the
// login reply carries back.
constexpr std::size_t kLongestSetting = 64;
constexpr Json::ArrayIndex kMostSettings = 100;

/// Whether the client's daily counters are from an earlier day. From here on they count as today's.
bool takeDayChange(Command& command) {
    // Writes through to the role's state, so asking also marks the day: the first call of a day
    // returns true and later ones false.
    Field<int> clientDay(command.state()["clientDay"]);
    const bool changed = isPastDay(clientDay, dayNumber(command));
    if (changed) clientDay = dayNumber(command);
    return changed;
}

/// All that changes with time alone.
void sendTimedState(Command& command) {
    Wallet(command).sendAll();
    Supplies(command).send();
    Ledger::today(command).sendAll();
    Training::ofCrew(command).send();
    Training::ofFleet(command).send();
    command.reply()["shipFashing"] = Fleet(command).looksLeft();
    command.reply()["sysTime"] = command.nowMs();
}

void sendBelongings(Command& command) {
    std::vector<Item> items = Bag(command).items();
    // Counted before the ship bag's items join the list: 12 items here and 5 there give a list of
    // 17 but a "wareUseCount" of 12.
    const auto cellsInUse = static_cast<int>(items.size());
    std::ranges::copy(Bag(command, SHIP_BAG).items(), std::back_inserter(items));

    const Fleet fleet(command);
    merge(command.reply(), object({{"kitbagList", toJsonArray(items)},
                                   {"wareUseCount", cellsInUse},
                                   {"partnerList", toJsonArray(Crew(command).all())},
                                   {"formationList", Formation(command).toJson()},
                                   {"shipList", toJsonArray(fleet.all())},
                                   {"buildShipCoin", fleet.buildPrice()},
                                   {"taskList", Tasks(command).toJson()}}));
}

void sendRole(Command& command) {
    // The result is dropped on purpose: the login reply brings today's counters, so the next
    // synchronisation need not announce the same day again.
    takeDayChange(command);
    Ledger::lasting(command).sendAll();
    Captain(command).send();
    sendBelongings(command);
    sendTimedState(command);
}

void recover(Command& command) {
    Supplies(command).recover();
}

void synchData(Command& command) {
    const bool isNewDay = takeDayChange(command);
    sendTimedState(command);
    // Only this lasting value is repeated here; the login sends them all.
    Ledger::lasting(command).send({"arenaReward"});
    command.reply()["VipRefesh"] = isNewDay;
    // False makes the client forget the elite refreshes that it has counted.
    command.reply()["jyReDoneMission"] = !isNewDay;
}

void clientSet(Command& command) {
    const std::string& key = command.params().text("key");
    const std::string& value = command.params().text("value");
    Json::Value& settings = Ledger::lasting(command)["clientSet"];
    // Stored before the check so that size() counts a new key: with 100 settings, changing one
    // passes and adding another is refused.
    settings[key] = value;
    require(
        key.size() <= kLongestSetting && value.size() <= kLongestSetting && settings.size() <= kMostSettings,
        "the settings would not fit into the login reply");
}

const Commands kCommands{{"synchData", synchData}, {"clientSet", clientSet}};
// Placed first so that the command and later hooks work with recovered supplies.
const Hook kRecover{Moment::BeforeCommand, recover, Hook::kFirst};
const Hook kLogin{Moment::Login, sendRole, Hook::kFirst};

}  // namespace
}  // namespace server
