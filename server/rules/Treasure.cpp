// Treasure: who holds a piece, robbing it from them with a sea battle that a fight on deck follows, traps
// that make a robber's ship start the battle damaged, and the rob times that gold buys.
#include <algorithm>
#include <cstdint>

#include "server/Rules.h"
#include "server/battle/Boarding.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Deeds.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Friends.h"
#include "server/model/Ledger.h"
#include "server/model/Tasks.h"
#include "server/model/Treasures.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

constexpr int kRobTimePrice = 20;
/// A purchase is of one rob time or of all that the day still allows, so a count is small.
constexpr int kMostRobTimesBought = 99;
/// Each trap on the robbed piece costs the robber's ship this part of its hit points before the first shot.
constexpr int kTrapPercent = 10;
constexpr char kTrapItem[] = "XJ";
constexpr char kRobLesson[] = "quest_lv_03";

/// The reply's "robFail": the holder no longer has the piece.
constexpr int kPieceGone = 1;

struct Piece {
    std::string setId;
    std::string id;
};

Piece pieceOf(Command& command) {
    Piece piece{Treasures::setOf(command.tables(), command.params().text("treasureID")),
                command.params().text("treasureID")};
    require(!piece.setId.empty(), "no treasure set lists that piece");
    return piece;
}

/// Whether the tutorial's lesson of robbing is under way: it points at the first holder, who must be one that
/// a newcomer can beat.
bool isRobLesson(Command& command) {
    const Tasks tasks(command);
    return tasks.holds(kRobLesson) && !tasks.isComplete(kRobLesson);
}

void findTreasure(Command& command) {
    const Piece piece = pieceOf(command);
    struct Holder {
        int level;
        Json::Value card;
    };
    std::vector<Holder> holders;
    for (const std::string& id : command.realm().holdersOf(piece.id)) {
        // The gate that reads the record judges all that the card shows of it (RoleRecord.h).
        if (id == command.role().id || isLeftOut(command, id)) continue;
        // A copy, so that the list holds one role at a time.
        Role holder = command.realm().copyOfRole(id);
        Command theirs = command.as(holder);
        if (Treasures(theirs).count(piece.setId, piece.id) <= 0) continue;
        Json::Value card = Captain(theirs).card(command.role());
        card["rName"] = card["name"];
        card["sCount"] = static_cast<int>(Fleet(theirs).all().size());
        holders.push_back({holder.level(), std::move(card)});
    }
    if (isRobLesson(command)) std::ranges::stable_sort(holders, {}, &Holder::level);
    Json::Value& list = command.reply()["roleList"] = Json::arrayValue;
    for (Holder& holder : holders) list.append(std::move(holder.card));
}

void setTrap(Command& command) {
    const Piece piece = pieceOf(command);
    Json::Value* traps = Treasures(command).traps(piece.setId, piece.id);
    require(traps != nullptr, "a trap needs a piece to lie on");
    require(traps->asInt() < Ledger::lasting(command).number("trapMax"),
            "the piece carries all the traps it can");
    *traps = traps->asInt() + 1;
    const Item used = Bag(command).take(kTrapItem);
    merge(command.reply(),
          object({{"tSetID", piece.setId}, {"tID", piece.id}, {"trap", *traps}, {"item", used.toJson()}}));
}

/// The traps on the piece go off, whoever wins.
int springTraps(Command& holder, const Piece& piece) {
    Json::Value* traps = Treasures(holder).traps(piece.setId, piece.id);
    if (!traps) return 0;
    const int count = traps->asInt();
    *traps = 0;
    return count;
}

void robTreasure(Command& command) {
    const Piece piece = pieceOf(command);
    const std::string& holderId = command.params().text("holderID");
    Ledger today = Ledger::today(command);
    command.reply()["trID"] = piece.id;
    require(holderId != command.role().id, "a role cannot rob itself");
    // A holder who has gone, or whose record cannot be read and who has left the list, is as if the piece
    // were gone.
    Role* shown = shownRole(command, holderId);
    if (!shown) {
        command.reply()["robFail"] = kPieceGone;
        today.send({"robTimes"});
        return;
    }
    Role& holder = *shown;
    require(!Formation(command).members().empty(), "robbing needs a formation");
    require(Fleet(command).inUse().has_value(), "robbing needs a ship in use");

    Command theirs = command.as(holder);
    if (Treasures(theirs).count(piece.setId, piece.id) <= 0) {
        command.reply()["robFail"] = kPieceGone;
        today.send({"robTimes"});
        return;
    }
    today.spend("robTimes");
    command.reply()["robFail"] = 0;

    const int trapPercent = static_cast<int>(
        std::min<std::int64_t>(100, std::int64_t{kTrapPercent} * springTraps(theirs, piece)));
    if (fightRole(command, holder, trapPercent)) {
        Treasures(theirs).takePiece(piece.setId, piece.id);
        Treasures(command).addPiece(piece.setId, piece.id);
        reportDeed(command, Deed::RobTreasure, piece.id);
    }
    today.send({"robTimes"});
}

void robSupply(Command& command) {
    const int count = command.params().count("count", kMostRobTimesBought);
    Ledger today = Ledger::today(command);
    if (today.number("robSupTimes") + std::int64_t{count} > Captain(command).vipPower("rob"))
        decline("fail", 1);
    Wallet(command).charge(Currency::Gold, std::int64_t{kRobTimePrice} * count);
    today.number("robSupTimes") += count;
    today.number("robTimes") += count;
    today.send({"robTimes", "robSupTimes"});
}

/// Every seeded character holds a piece or two of each set, never a whole set, so that every piece has
/// somebody to rob it from.
void hideTreasures(Command& command) {
    const Json::Value& table = command.tables().table("treasure");
    int character = 0;
    for (Role* role : command.realm().seededRoles()) {
        Command theirs = command.as(*role);
        int set = 0;
        for (const std::string& setId : table.getMemberNames()) {
            const std::vector<std::string> pieces = table[setId]["extra"].getMemberNames();
            const std::size_t first = (character + set) % pieces.size();
            Treasures(theirs).addPiece(setId, pieces[first]);
            if (character % 2 == 0) Treasures(theirs).addPiece(setId, pieces[(first + 1) % pieces.size()]);
            ++set;
        }
        ++character;
    }
}

const Commands kCommands{{"findTreasure", findTreasure},
                         {"setTrap", setTrap},
                         {"robTreasure", robTreasure},
                         {"robSupply", robSupply}};
const Hook kHidden{Moment::RealmOpened, hideTreasures};

}  // namespace
}  // namespace server
