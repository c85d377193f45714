// What the shipyard and the screens of one ship ask for: sailing, scrapping and building ships, opening their
// positions early, their looks, fitting equipment and seating sailors, and upgrading what is mounted.
#include <algorithm>

#include "server/Names.h"
#include "server/Rules.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Deeds.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

enum PutType { kTakeOff = 0, kPutOn = 1 };

/// A name takes at most this many columns; a character outside ASCII takes two.
constexpr int kNameWidth = 10;
constexpr int kTopEquipLevel = 12;
/// A position whose opening level is above this never opens, not even for gold.
constexpr int kHighestOpenLevel = 100;
constexpr int kCabins = 4;
/// What the yard pays for a scrapped ship's wood.
constexpr int kScrapSilver = 100;
constexpr int kReadyBerths = 5;
constexpr int kReadyCopies = 2;
/// A look that the ready role bought a few days ago, with days still left.
constexpr char kReadyLook[] = "shipeq_clothes_6";
constexpr int kReadyLookDays = 3;
constexpr int kSecondsPerDay = 24 * 60 * 60;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The ship as it now stands and the role's fighting value, which the screens take over whole.
void sendShip(Command& command, const Ship& ship) {
    command.reply()["ship"] = ship.toJson();
    command.reply()["roleFightValue"] = Captain(command).fightValue();
}

Ship requestedShip(Command& command) {
    return Fleet(command).get(command.params().text("sID"));
}

void useShip(Command& command) {
    Fleet fleet(command);
    const Ship ship = requestedShip(command);
    fleet.use(ship);
    sendShip(command, ship);
}

void discardShip(Command& command) {
    Fleet fleet(command);
    Ship ship = requestedShip(command);
    const auto inUse = fleet.inUse();
    require(!inUse || inUse->id() != ship.id(), "the ship in use cannot be scrapped");
    if (ship.trainingSecondsLeft() > 0) decline("fireState", 1);

    Bag bag(command, SHIP_BAG);
    int pieces = 0;
    for (int pos = Ship::kFirstMount; pos <= Ship::kLastMount; ++pos) pieces += ship.equipment(pos) ? 1 : 0;
    if (bag.freeCells() < pieces) decline("kitbagFull", 1);

    Json::Value returned(Json::arrayValue);
    for (int pos = Ship::kFirstMount; pos <= Ship::kLastMount; ++pos) {
        if (auto piece = ship.unmount(pos)) returned.append(bag.put(*piece).toJson());
    }
    fleet.scrap(ship.id());
    Wallet(command).grant(Currency::Silver, kScrapSilver);
    merge(command.reply(), object({{"shipEquipList", returned}, {"buildShipCoin", fleet.buildPrice()}}));
}

void buildShip(Command& command) {
    Fleet fleet(command);
    const std::string name = trimmed(command.params().text("name"));
    require(!name.empty(), "a ship needs a name");
    require(names::columns(name) <= kNameWidth, "the name is too long");
    require(names::isVisible(name, true), "the name holds characters that cannot be seen");
    for (const Ship& other : fleet.all()) {
        require(names::bare(other.name.get()) != names::bare(name), "the name is taken");
    }
    const int type = command.params().integer("type", 1, std::numeric_limits<int>::max());
    require(command.tables().table("ship_type").isMember(std::to_string(type)), "there is no such ship type");

    Wallet(command).charge(Currency::Silver, fleet.buildPrice());
    const Ship ship = fleet.build(type, name);
    sendShip(command, ship);
    command.reply()["buildShipCoin"] = fleet.buildPrice();
}

void openCabin(Command& command) {
    const int pos = command.params().integer("pos", 1, Ship::kLastMount);
    require(!Fleet(command).isPositionOpen(pos), "the position is open already");
    const Json::Value& row = command.tables().record("open_cabin", pos);
    require(row["level"].asInt() <= kHighestOpenLevel, "the position never opens");
    if (Captain(command).vipPower("opencabin") == 0) decline("fail", 1);
    Wallet(command).charge(Currency::Gold, row["money"].asInt());
    Ledger::lasting(command)["openCabins"].append(pos);
    command.reply()["pos"] = pos;
}

void changeFashion(Command& command) {
    Fleet fleet(command);
    Ship ship = requestedShip(command);
    const std::string lookId = command.params().text("sfID");
    const Json::Value& look = command.tables().record("ship_avatar", lookId);
    const bool ownLook = lookId == ship.config()["defaultAvatar"].asString();
    require(ownLook || look["price"].asInt() > 0, "that look belongs to another ship type");
    require(ownLook || secondsUntil(command, fleet.lookEnds(lookId)) > 0, "the look was not bought");
    ship.look = lookId;
    sendShip(command, ship);
    command.reply()["resID"] = lookId;
}

/// Puts a piece of the ship bag on a mount, or takes it off into the bag. The reply tells the bag's stacks
/// as they now stand: "shipEquip" the one that the piece came from, "cshipEquip" the one that took a piece.
void shipEquipPut(Command& command) {
    Ship ship = requestedShip(command);
    const int mount = command.params().integer("shipEquipPos", Ship::kFirstMount, Ship::kLastMount);
    const int type = command.params().integer("type", kTakeOff, kPutOn);
    Bag bag(command, SHIP_BAG);
    Json::Value& reply = command.reply();
    if (type == kPutOn) {
        const Item piece = bag.at(command.params().index("pos", bag.largestCapacity()));
        require(piece.id() == command.params().text("seID"), "the cell holds another piece");
        reply["shipEquip"] = bag.take(piece.id()).toJson();
        const auto previous = ship.mount(mount, piece);
        reply["cshipEquip"] = previous ? bag.put(*previous).toJson() : Json::Value(Json::objectValue);
        reportDeed(command, Deed::FitShip, piece.resId());
    } else {
        const auto piece = ship.unmount(mount);
        require(piece && piece->id() == command.params().text("seID"), "the mount holds another piece");
        reply["cshipEquip"] = bag.put(*piece).toJson();  // or "kitbagFull"
    }
    sendShip(command, ship);
    merge(reply, object({{"type", type}, {"shipEquipPos", mount}}));
}

void partnerToCabin(Command& command) {
    Ship ship = requestedShip(command);
    const Teammate teammate = Crew(command).get(command.params().text("pID"));
    if (command.params().integer("type", kTakeOff, kPutOn) == kPutOn) {
        require(
            command.params().integerOr("pos", teammate.subOccupation, 0, kCabins) == teammate.subOccupation,
            "a sailor sits only in the cabin of his trade");
        ship.post(teammate);
        reportDeed(command, Deed::FitShip);
    } else {
        ship.relieve(teammate.id());
    }
    sendShip(command, ship);
    command.reply()["type"] = command.params().integer("type", kTakeOff, kPutOn);
}

/// Takes the sailor out of a cabin by its number.
void updateCabin(Command& command) {
    Ship ship = requestedShip(command);
    const int cabin = command.params().integer("pos", 1, kCabins);
    if (const auto sailor = ship.sailor(cabin)) ship.relieve(sailor->id());
    sendShip(command, ship);
}

/// The best piece of the bag for a mount: the highest quality, then the highest level.
std::optional<Item> bestFor(const Bag& bag, ItemType kind) {
    std::optional<Item> best;
    for (const Item& item : bag.items()) {
        if (!item.isShipEquipment() || item.type() != kind) continue;
        if (!best || std::pair(item.quality(), item.upLevel) > std::pair(best->quality(), best->upLevel))
            best = item;
    }
    return best;
}

void shipEquipAll(Command& command) {
    Ship ship = requestedShip(command);
    const int type = command.params().integer("type", kTakeOff, kPutOn);
    if (Captain(command).vipPower(type == kPutOn ? "faskEquipUp" : "faskEquipDown") == 0) decline("fail", 1);
    const Fleet fleet(command);
    Bag bag(command, SHIP_BAG);
    Json::Value changed(Json::arrayValue);
    for (int pos = Ship::kFirstMount; pos <= Ship::kLastMount; ++pos) {
        if (type == kTakeOff) {
            if (auto piece = ship.unmount(pos)) changed.append(bag.put(*piece).toJson());
            continue;
        }
        if (ship.equipment(pos) || !fleet.isPositionOpen(pos)) continue;
        const auto piece = bestFor(bag, ship.mountType(pos));
        if (!piece || command.role().level() < piece->config()["level"].asInt()) continue;
        changed.append(bag.take(piece->id()).toJson());
        ship.mount(pos, *piece);
    }
    sendShip(command, ship);
    merge(command.reply(), object({{"type", type}, {"kitbagList", changed}}));
}

void allToCabin(Command& command) {
    Ship ship = requestedShip(command);
    const int type = command.params().integer("type", kTakeOff, kPutOn);
    if (Captain(command).vipPower(type == kPutOn ? "faskCabinUp" : "faskCabinDown") == 0) decline("fail", 1);
    const Fleet fleet(command);
    for (int cabin = 1; cabin <= kCabins; ++cabin) {
        const auto sailor = ship.sailor(cabin);
        if (type == kTakeOff) {
            if (sailor) ship.relieve(sailor->id());
            continue;
        }
        if (sailor || !fleet.isPositionOpen(cabin)) continue;
        // The strongest free teammate of the cabin's trade.
        std::string best;
        int bestLevel = 0;
        for (const Teammate& teammate : Crew(command).all()) {
            if (teammate.subOccupation != cabin || !teammate.inTeam || fleet.findSailor(teammate.id()))
                continue;
            if (best.empty() || teammate.level > bestLevel) {
                best = teammate.id();
                bestLevel = teammate.level;
            }
        }
        if (!best.empty()) ship.post(Crew(command).get(best));
    }
    sendShip(command, ship);
    command.reply()["type"] = type;
}

void upShipEquip(Command& command) {
    Ship ship = requestedShip(command);
    const int mount = command.params().integer("shipEquipPos", Ship::kFirstMount, Ship::kLastMount);
    auto piece = ship.equipment(mount);
    require(piece && piece->id() == command.params().text("seID"), "the mount holds another piece");
    require(piece->upLevel < kTopEquipLevel, "the piece is at its top level");

    // Plain copies of the same piece go into it.
    const Item plain = Item::create(command, piece->resId());
    const Item used = Bag(command, SHIP_BAG).take(plain.id(), piece->upgradeCopies());  // or refuses
    Wallet(command).charge(Currency::Silver, piece->upgradePrice());
    piece->upLevel += 1;
    ship.unmount(mount);
    ship.mount(mount, *piece);
    reportDeed(command, Deed::FitShip, piece->resId());

    Json::Value upgraded = ship.equipment(mount)->toJson();
    upgraded["equipPos"] = mount;
    sendShip(command, ship);
    merge(command.reply(), object({{"shipEquip", upgraded}, {"useList", Json::Value(Json::arrayValue)}}));
    command.reply()["useList"].append(used.toJson());
}

/// The ready role's harbour: berths to spare, a look with days left, better pieces on the first ship, and
/// plain copies in the bag to upgrade them with.
void readyDock(Command& command) {
    // Room for two ships more, so that the yard shows places to build.
    Ledger::lasting(command)["shipMaxCount"] = kReadyBerths;
    Fleet fleet(command);
    fleet.lookEnds(kReadyLook) = command.nowSeconds() + std::int64_t{kReadyLookDays} * kSecondsPerDay;
    Ship ship = *fleet.inUse();
    for (const auto& [pos, level] : {std::pair{5, 3}, std::pair{7, 5}, std::pair{10, 2}}) {
        auto piece = ship.equipment(pos);
        if (!piece) continue;
        piece->upLevel = level;
        ship.unmount(pos);
        ship.mount(pos, *piece);
    }
    // At least two plain copies of every mounted piece.
    Bag bag(command, SHIP_BAG);
    for (int pos = Ship::kFirstMount; pos <= Ship::kLastMount; ++pos) {
        const auto piece = ship.equipment(pos);
        if (!piece) continue;
        const int plain = bag.count(Item::create(command, piece->resId()).id());
        if (plain < kReadyCopies && bag.freeCells() > 0) bag.add(piece->resId(), kReadyCopies - plain);
    }
}

const Commands kCommands{{"useShip", useShip},
                         {"discardShip", discardShip},
                         {"buildShip", buildShip},
                         {"openCabin", openCabin},
                         {"changeFashion", changeFashion},
                         {"shipEquipPut", shipEquipPut},
                         {"partnerToCabin", partnerToCabin},
                         {"updateCabin", updateCabin},
                         {"shipEquipAll", shipEquipAll},
                         {"allToCabin", allToCabin},
                         {"upShipEquip", upShipEquip}};
const Hook kReadyDock{Moment::RoleMadeReady, readyDock, Hook::kLast - 2};

}  // namespace
}  // namespace server
