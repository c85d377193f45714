// The training ground and the sea trials: a teammate or a ship takes a training place for some hours and
// earns its experience at once; the hours can be cut short with an hourglass or with gold.
#include <cmath>
#include <optional>
#include <set>

#include "server/Rules.h"
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Deeds.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"
#include "server/model/Training.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

constexpr int kHour = 60 * 60;
/// The "type" of a request: the basic training, then those of the three training items.
constexpr int kBasicTraining = 0;
constexpr int kBestTraining = 3;
constexpr int kHoursOfType[] = {10, 20, 30, 40};

/// Gold for finishing a teammate's training: 2 for every started 360 seconds.
constexpr int kAccelGoldStep = 2;
constexpr int kAccelSecondsStep = 360;

struct Trainee {
    const char* costTable;
    const char* itemPrefix;  ///< followed by the training's type
    Deed deed;
};

constexpr Trainee kTeammates{"adv_train_cost", "RZ1_", Deed::TrainTeammate};
constexpr Trainee kShips{"ship_train_cost", "RZ2_", Deed::TrainShip};

int teammateAccelPrice(int secondsLeft) {
    return kAccelGoldStep * static_cast<int>(std::ceil(secondsLeft / static_cast<double>(kAccelSecondsStep)));
}

/// 2 gold for every started 6 minutes of the whole minutes left up to eight hours, then 2 for every full 6.
int shipAccelPrice(int secondsLeft) {
    const int minutes = secondsLeft / 60;
    return 160 + 2 * ((480 - minutes) / -6);
}

Json::Value stackJson(const Item& stack) {
    return object({{"pos", stack.pos}, {"count", stack.count}});
}

/// Pays for a training of `type`: its item if the bag holds one, or else the item's gold, and the silver of
/// the player's row. Puts the spent stack into the reply.
void payForTraining(Command& command, const Trainee& trainee, int type, const Json::Value& priceRow) {
    if (type != kBasicTraining) {
        const std::string itemId = trainee.itemPrefix + std::to_string(type);
        Bag bag(command);
        if (bag.count(itemId) > 0) {
            command.reply()["useGoods"] = stackJson(bag.take(itemId));
        } else {
            Wallet(command).charge(Currency::Gold,
                                   command.tables().record("item_config", itemId)["money"].asInt());
        }
    }
    Wallet(command).charge(Currency::Silver, priceRow["coin"].asInt());
}

/// A trainee who still trains is not refused: the reply says so with "succ" 0 and its time left.
bool stillTrains(Command& command, int secondsLeft) {
    if (secondsLeft <= 0) return false;
    merge(command.reply(), object({{"succ", 0}, {"lTime", secondsLeft}}));
    return true;
}

/// The bar of a trainee at its level cap stops one point short of full, and training then earns nothing.
void requireRoomToGrow(const Json::Value& trainee, int levelCap) {
    const int level = trainee["level"].asInt();
    require(level < levelCap || (level == levelCap && trainee["maxExp"].asInt() - trainee["exp"].asInt() > 1),
            "the level cap is reached");
}

/// The silver comes from the row of the player's level (a ship's: half of it), the experience from
/// `expRow`.
template <class Subject>
void startTraining(Command& command, Subject subject, Training places, const Trainee& trainee,
                   const Json::Value& priceRow, const Json::Value& expRow, int levelCap) {
    const int type = command.params().integer("type", kBasicTraining, kBestTraining);
    if (stillTrains(command, subject.trainingSecondsLeft())) return;
    require(places.hasFreePlace(), "every training place is taken");
    requireRoomToGrow(subject.toJson(), levelCap);

    payForTraining(command, trainee, type, priceRow);
    const int seconds = kHoursOfType[type] * kHour;
    subject.trainingEnds = command.nowSeconds() + seconds;
    merge(command.reply(), subject.gainExp(expRow["exp" + std::to_string(type)].asInt()));
    merge(command.reply(), object({{"succ", 1}, {"lastTime", seconds}}));
    reportDeed(command, trainee.deed);
}

void train(Command& command) {
    Teammate teammate = Crew(command).get(command.params().text("pID"));
    require(teammate.inTeam.get(), "the teammate is not in the team");
    const Tables& tables = command.tables();
    const int level = command.role().level();
    startTraining(command, teammate, Training::ofCrew(command), kTeammates,
                  tables.record(kTeammates.costTable, level),
                  tables.record(kTeammates.costTable, teammate.level.get()), level);
}

void trainShip(Command& command) {
    Ship ship = Fleet(command).get(command.params().text("sID"));
    const int halfLevel = command.role().level() / 2;
    const Json::Value& costs = command.tables().record(kShips.costTable, halfLevel);
    startTraining(command, ship, Training::ofFleet(command), kShips, costs, costs, halfLevel);
}

/// With an hourglass ("SL1" to "SL3") the hours of its "value" come off; with no item gold ends the training.
void accelerate(Command& command) {
    Teammate teammate = Crew(command).get(command.params().text("pID"));
    const int secondsLeft = teammate.trainingSecondsLeft();
    if (secondsLeft <= 0) decline("fail", 1);

    const std::string& itemId = command.params().text("resID");
    int cutSeconds = secondsLeft;
    if (itemId.empty()) {
        Wallet(command).charge(Currency::Gold, teammateAccelPrice(secondsLeft));
    } else {
        require(itemId.starts_with("SL"), "that is no hourglass");
        const int hours = command.tables().record("item_config", itemId)["value"].asInt();
        command.reply()["useItem"] = stackJson(Bag(command).take(itemId));
        cutSeconds = std::min(secondsLeft, hours * kHour);
    }
    teammate.trainingEnds = teammate.trainingEnds.get() - cutSeconds;
    const int left = std::max(0, teammate.trainingSecondsLeft());
    merge(command.reply(), object({{"pID", teammate.id()},
                                   {"decHours", (cutSeconds + kHour - 1) / kHour},
                                   {"lastTime", left},
                                   {"isComplete", left == 0}}));
}

void accelerateShip(Command& command) {
    Ship ship = Fleet(command).get(command.params().text("sID"));
    const int secondsLeft = ship.trainingSecondsLeft();
    // A training may end while the player confirms: that is declined as for a teammate, and costs nothing.
    if (secondsLeft <= 0) decline("fail", 1);
    Wallet(command).charge(Currency::Gold, shipAccelPrice(secondsLeft));
    ship.trainingEnds = command.nowSeconds();
    command.reply()["sID"] = ship.id();
}

void addPlace(Command& command) {
    Training places = Training::ofCrew(command);
    places.buyPlace();
    Training::ofCrew(command).send();
}

void addShipPlace(Command& command) {
    Training places = Training::ofFleet(command);
    places.buyPlace();
    Training::ofFleet(command).send();
}

// The ready role

constexpr const char* kReadyShips[] = {"Osprey"};
constexpr int kReadyShipType = 3;
constexpr int kEnoughForAnyLevel = 100'000'000;
/// The third of the team, the first hero.
constexpr int kCappedTeammate = 2;

/// One teammate and one ship train, with a place free beside each; another teammate stands at the level cap.
/// The trainee is a hero off the seats, so that the fighters and the commoners of the crew stay free to go.
void readyTraining(Command& command) {
    Ledger lasting = Ledger::lasting(command);
    lasting.number("tMaxCount") = 3;
    lasting.number("stMaxCount") = 2;

    Fleet fleet(command);
    for (const char* name : kReadyShips) fleet.build(kReadyShipType, name);

    std::string capped;
    int inTeam = 0;
    for (Teammate teammate : Crew(command).all()) {
        if (!teammate.inTeam.get() || inTeam++ != kCappedTeammate) continue;
        teammate.gainExp(kEnoughForAnyLevel);
        capped = teammate.id();
    }
    // The last hero on the seats, or one off them.
    std::set<std::string> seated;
    std::optional<Teammate> trainee;
    for (const Formation::Place& place : Formation(command).members()) {
        seated.insert(place.teammate.id());
        if (place.teammate.isHero() && place.teammate.id() != capped) trainee.emplace(place.teammate);
    }
    for (const Teammate& teammate : Crew(command).all()) {
        if (teammate.inTeam.get() && teammate.isHero() && !seated.contains(teammate.id()))
            trainee.emplace(teammate);
    }
    if (trainee) trainee->trainingEnds = command.nowSeconds() + 3 * kHour + 25 * 60;
    std::vector<Ship> ships = fleet.all();
    if (!ships.empty()) ships.back().trainingEnds = command.nowSeconds() + 2 * kHour;
}

const Commands kCommands{{"training", train},
                         {"addTraining", addPlace},
                         {"trainingAccel", accelerate},
                         {"shipTraining", trainShip},
                         {"shipTrainingAccel", accelerateShip},
                         {"addShipTrainingCount", addShipPlace}};

const Hook kReady{Moment::RoleMadeReady, readyTraining};

}  // namespace
}  // namespace server
