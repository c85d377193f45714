// The smithy: composing scrolls from primers, forging equipment from plans, and strengthening what the crew
// wears.
#include "server/Rules.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Deeds.h"
#include "server/model/Document.h"
#include "server/model/Formation.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

/// A forge keeps the strengthening of its base piece above this level.
constexpr int kLevelsLostInForging = 5;

/// "type" of a strengthening: one level, or as many as the silver and the captain's level allow.
enum StrengthenKind { kOnce = 0, kFast = 1 };

/// Takes `count` of each material whose count in the record is not 0, and returns the stacks as they are
/// left.
std::vector<Item> takeMaterials(Command& command, const Json::Value& record, int first, int last) {
    Bag bag(command);
    std::vector<Item> spent;
    for (int n = first; n <= last; ++n) {
        const std::string number = std::to_string(n);
        const int count = record["materialCount" + number].asInt();
        if (count == 0) continue;
        const std::string id = record["materialID" + number].asString();
        require(!id.empty(), "material " + number + " has no id");
        spent.push_back(bag.take(id, count));
    }
    return spent;
}

/// The plan or primer `reelID` of the bag, which must be of `type`.
Item takeReel(Command& command, const std::string& reelId, ItemType type) {
    Bag bag(command);
    const auto reel = bag.find(reelId);
    require(reel && reel->type() == type, "there is no such reel: " + reelId);
    bag.take(reelId);
    return *reel;
}

void compose(Command& command) {
    const Item primer = takeReel(command, command.params().text("reelID"), ItemType::Primer);
    const Json::Value& record = primer.config();
    const std::vector<Item> spent = takeMaterials(command, record, 1, 3);
    const std::string product = record["reelID"].asString();
    const std::vector<Item> made = Bag::holding(command, product).add(product);  // or "kitbagFull"

    command.reply()["spendReelID"] = primer.id();
    command.reply()["spendItemList"] = toJsonArray(spent);
    command.reply()["stuntReel"] = made.front().toJson();
}

/// The base piece is worn in slot `pos` (1 weapon to 4 boots) by the teammate `pID`, or lies in bag cell
/// `pos` when `pID` is empty. It goes; the new piece takes its place.
void forge(Command& command) {
    const Item plan = takeReel(command, command.params().text("reelID"), ItemType::ForgePlan);
    const Json::Value& record = plan.config();
    const std::string base = record["materialID1"].asString();
    const std::string& wearerId = command.params().text("pID");

    const auto reforged = [&](const Item& piece) {
        require(piece.resId() == base, "the plan forges " + base + ", not " + piece.resId());
        return Item::create(command, record["equipID"].asString(), 1,
                            std::max(0, piece.upLevel - kLevelsLostInForging));
    };

    Bag bag(command);
    if (wearerId.empty()) {
        const Item piece = bag.remove(command.params().index("pos", bag.largestCapacity()));
        const Item made = bag.put(reforged(piece));
        command.reply()["spendEquipID"] = piece.id();
        command.reply()["equip"] = made.toJson();
    } else {
        const int pos = command.params().integer("pos", 1, static_cast<int>(std::size(Teammate::kSlots)));
        Teammate wearer = Crew(command).get(wearerId);
        const auto piece = wearer.equipment(Teammate::kSlots[pos - 1]);
        require(piece.has_value(), "the slot is empty");
        const Item made = reforged(*piece);
        wearer.reforge(made);
        merge(command.reply(), wearer.toJson());
        command.reply()["equip"] = made.toJson();
        command.reply()["roleFightValue"] = Captain(command).fightValue();
    }
    command.reply()["pID"] = wearerId;
    command.reply()["spendReelID"] = plan.id();
    command.reply()["spendItemList"] = toJsonArray(takeMaterials(command, record, 2, 4));
}

/// Raises a worn piece by a level, or with "type" 1 by as many as the silver pays for, never beyond the
/// captain's level.
void strengthen(Command& command) {
    const bool fast = command.params().integerOr("type", kOnce, kOnce, kFast) == kFast;
    const std::string& pieceId = command.params().text("eID");
    const Captain captain(command);
    if (fast && captain.vipPower("strengthen") == 0) decline("fail", 1);

    Teammate wearer = Crew(command).get(command.params().text("pID"));
    std::optional<Item> piece;
    for (const ItemType slot : Teammate::kSlots) {
        if (auto worn = wearer.equipment(slot); worn && worn->id() == pieceId) piece = worn;
    }
    require(piece.has_value(), "the teammate does not wear " + pieceId);
    require(piece->upLevel < captain.level(), "the piece is as strong as the captain's level allows");

    Wallet wallet(command);
    int levels = 0;
    do {
        wallet.charge(Currency::Silver, piece->upgradePrice());  // or refuses the first level
        ++piece->upLevel;
        ++levels;
    } while (fast && piece->upLevel < captain.level() &&
             wallet.canAfford(Currency::Silver, piece->upgradePrice()));

    wearer.wear(*piece);
    reportDeed(command, Deed::Strengthen, "", levels);
    merge(command.reply(), wearer.toJson());
    command.reply()["equip"] = piece->toJson();
    command.reply()["roleFightValue"] = captain.fightValue();
}

/// The first of the seated crew gets a piece at the captain's level and one that the silver does not pay for.
void giveStrengtheningExamples(Command& command) {
    const auto seated = Formation(command).members();
    if (seated.empty()) return;
    Teammate first = seated.front().teammate;
    const int level = Captain(command).level();
    for (const auto& [slot, upLevel] : {std::pair{ItemType::Hat, level - 1}, {ItemType::Coat, level}}) {
        if (auto piece = first.equipment(slot)) {
            piece->upLevel = upLevel;
            first.wear(*piece);
        }
    }
}

const Commands kCommands{{"synthesise", compose}, {"forging", forge}, {"upEquip", strengthen}};
const Hook kReady{Moment::RoleMadeReady, giveStrengtheningExamples};

}  // namespace
}  // namespace server
