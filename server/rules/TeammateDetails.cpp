// What the teammate screen asks for: putting equipment on and taking it off, buying and sorting bag cells,
// and ranking a senior teammate up with the souls of its kind.
#include "server/Rules.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

enum PutType { kTakeOff = 0, kPutOn = 1 };

/// The price of a cell grows by this much with each cell, from the base price at this index.
constexpr int kCellPriceStep = 4;
constexpr int kCellPriceStartIndex = 14;

/// Teammates above this quality rank up with souls.
constexpr int kJuniorQuality = 2;

/// The souls that the next rank-up takes, by the teammate's "star" from 1.
constexpr int kSoulsForStar[] = {1, 2, 4, 6, 9};

/// The attributes of the teammate after a change of equipment.
void sendWearer(Command& command, const Teammate& teammate) {
    merge(command.reply(), teammate.toJson());
    command.reply()["roleFightValue"] = Captain(command).fightValue();
}

void putOn(Command& command, Teammate& teammate) {
    Bag bag(command);
    const Item piece = bag.remove(command.params().index("pos", bag.largestCapacity()));
    require(piece.isEquipment(), piece.resId() + " cannot be worn");
    const auto previous = teammate.wear(piece);
    command.reply()["unloadEquip"] = previous ? bag.put(*previous).toJson() : Json::Value();
}

void takeOff(Command& command, Teammate& teammate) {
    const auto slot = static_cast<ItemType>(command.params().integer("pos", 1, 4));
    const auto piece = teammate.takeOff(slot);
    require(piece.has_value(), "the slot is empty");
    command.reply()["unloadEquip"] = Bag(command).put(*piece).toJson();  // or "kitbagFull"
}

void equipPut(Command& command) {
    Teammate teammate = Crew(command).get(command.params().text("pID"));
    if (command.params().integer("type", kTakeOff, kPutOn) == kPutOn) {
        putOn(command, teammate);
    } else {
        takeOff(command, teammate);
    }
    sendWearer(command, teammate);
}

void addCell(Command& command) {
    const auto kind = static_cast<BagKind>(command.params().integer("type", ITEM_BAG, SHIP_BAG));
    const int count = command.params().count("count", 1000);
    Bag bag(command, kind);
    const std::int64_t first = bag.capacity();
    const int base = Ledger::lasting(command).number(kind == ITEM_BAG ? "openCellCost" : "openShipCellCost");
    std::int64_t price = 0;
    for (std::int64_t index = first; index < first + count; ++index) {
        price += kCellPriceStep * (index - kCellPriceStartIndex) + base;
    }
    bag.enlarge(count);
    Wallet(command).charge(Currency::Gold, price);
    merge(command.reply(), object({{"cellCount", bag.capacity()}, {"type", kind}}));
}

void kitbagSort(Command& command) {
    const auto kind = static_cast<BagKind>(command.params().integer("type", ITEM_BAG, SHIP_BAG));
    Bag bag(command, kind);
    bag.sort();
    merge(command.reply(), object({{"type", kind}, {"kitbagList", toJsonArray(bag.items())}}));
}

void rankUp(Command& command) {
    Teammate teammate = Crew(command).get(command.params().text("pID"));
    require(teammate.inTeam, "only a teammate in the team can rank up");
    require(teammate.quality() > kJuniorQuality, "only a senior teammate can rank up");
    require(teammate.rankUps < Teammate::kMostRankUps, "the teammate is at its highest rank");
    const std::string soul = teammate.config()["soul"].asString();
    const int souls = kSoulsForStar[teammate.stars() - 1];
    command.reply()["useItem"].append(Bag(command).take(soul, souls).toJson());  // or refuses
    teammate.rankUps += 1;
    sendWearer(command, teammate);
}

/// The tutorial of the teammate screen points at a piece of equipment in one of the first two cells, so a
/// new role's kit lies in the bag in the sorted order, equipment first.
void sortNewBag(Command& command) {
    Bag(command).sort();
}

const Commands kCommands{
    {"equipPut", equipPut}, {"addCell", addCell}, {"kitbagSort", kitbagSort}, {"rankUp", rankUp}};
const Hook kSortedKit{Moment::RoleCreated, sortNewBag, Hook::kLast - 1};

}  // namespace
}  // namespace server
