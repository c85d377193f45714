#include "server/model/RoleRecord.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "server/Records.h"
#include "server/battle/Boarding.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Document.h"
#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Friends.h"
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"
#include "server/model/Tasks.h"
#include "server/model/Training.h"
#include "server/model/Voyage.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

using Type = Json::ValueType;

/// The members that hold a kind of value; absent or null stands for empty.
constexpr std::pair<const char*, Type> kSections[] = {
    {"crew", Json::objectValue},
    {"ships", Json::objectValue},
    {"shipInUse", Json::stringValue},
    {"formation", Json::arrayValue},
    {"itemBag", Json::objectValue},
    {"shipBag", Json::objectValue},
    {"wallet", Json::objectValue},
    {"lasting", Json::objectValue},
    {"today", Json::objectValue},
    {"tasks", Json::objectValue},
    {"finishedTasks", Json::objectValue},
    {"friends", Json::objectValue},
    {"invitationsSent", Json::objectValue},
    {"invitationsReceived", Json::objectValue},
    {"privateLines", Json::objectValue},
    {"fightReports", Json::arrayValue},
    {"pub", Json::objectValue},
    {"shipShop", Json::objectValue},
    {"soldItems", Json::arrayValue},
    {"looks", Json::objectValue},
    {"recovery", Json::objectValue},
    {"voyage", Json::objectValue},
    {"activities", Json::objectValue},
    {"bounties", Json::objectValue},
    {"vipTrial", Json::objectValue},
};

constexpr int kLeastChange = std::numeric_limits<int>::min();

/// The only other numbers below zero that a role keeps: the kinds of the day's cards, dealt and turned, which
/// tell silver and gold.
constexpr int kLeastCardType = -2;

void expect(bool condition, const std::string& why) {
    require(condition, why);
}

bool isRoleId(const std::string& text) {
    return !text.empty() && text.size() <= 18 && text.front() != '0' &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Every count, level, time and id number of a member is a whole number that an int holds, and none is below
/// `least`.
void checkNumbers(const Json::Value& value, const std::string& member, int least = 0) {
    if (value.isNumeric() && !value.isBool()) {
        expect(value.isInt() && value.asInt() >= least, "a number of \"" + member + "\" is out of range");
        return;
    }
    if (!value.isObject() && !value.isArray()) return;
    for (const Json::Value& each : value) checkNumbers(each, member, least);
}

void checkSections(const Json::Value& state) {
    for (const auto& [key, type] : kSections) {
        const Json::Value& section = state[key];
        expect(section.isNull() || section.type() == type,
               "\"" + std::string(key) + "\" is of the wrong type");
    }
    for (const std::string& key : state.getMemberNames()) {
        // The offer of a wash holds what it adds to a teammate's values, or takes, and a voyage what its
        // events add to the ship, or take.
        if (key != "today")
            checkNumbers(state[key], key, key == "washOffer" || key == "voyage" ? kLeastChange : 0);
    }
    const Json::Value& today = state["today"];
    for (const std::string& key : today.getMemberNames())
        checkNumbers(today[key], key, key == "fCards" || key == "lFRList" ? kLeastCardType : 0);
}

/// A teammate, or an adventurer on offer at the pub, has what every one has as it is made, and the quality
/// that the tables are read by.
void checkTeammate(Command& command, const Teammate& teammate, const Json::Value& stored,
                   const std::string& who) {
    expect(stored["name"].isString() && teammate.level >= 1 && teammate.stuntLevel >= 1 &&
               teammate.sailingSkillLevel >= 1 && teammate.bornQuality >= 1 &&
               teammate.subOccupation >= HELMSMAN && teammate.subOccupation <= CHAPLAIN,
           who + " lacks what every teammate has");
    const int qualities = static_cast<int>(command.tables().table("quality").size());
    expect(teammate.bornQuality <= qualities && teammate.rankUps <= Teammate::kMostRankUps,
           who + " stands above the highest quality or rank");
    teammate.toJson();
}

/// Each teammate and ship under its own id, every seat and cabin of one of the crew, a ship in use whenever
/// there are ships, and somebody in the formation whenever there is a crew.
void checkBelongings(Command& command) {
    const Json::Value& state = command.state();
    for (const std::string& id : state["crew"].getMemberNames())
        expect(state["crew"][id]["pID"] == id, "the teammate " + id + " is kept under another id");
    for (const std::string& id : state["ships"].getMemberNames())
        expect(state["ships"][id]["sID"] == id, "the ship " + id + " is kept under another id");
    expect(state["ships"].empty() || state["ships"].isMember(state["shipInUse"].asString()),
           "the ship in use is none of the fleet");
    expect(state["formation"].isNull() || state["formation"].size() == Formation::kSeats,
           "the formation has no nine seats");
    for (const BagKind kind : {ITEM_BAG, SHIP_BAG}) {
        const Json::Value& cells = state[kind == ITEM_BAG ? "itemBag" : "shipBag"];
        for (const std::string& cell : cells.getMemberNames())
            expect(cells[cell]["pos"].isInt() && std::to_string(cells[cell]["pos"].asInt()) == cell,
                   "the bag's cell " + cell + " holds the item of another");
        for (const Item& item : Bag(command, kind).items()) {
            expect(item.count >= 1, "the bag's cell " + std::to_string(item.pos) + " holds nothing");
            item.toJson();
        }
    }
    for (const Teammate& teammate : Crew(command).all())
        checkTeammate(command, teammate, state["crew"][teammate.id()], "the teammate " + teammate.id());
    for (const Ship& ship : Fleet(command).all()) {
        expect(state["ships"][ship.id()]["name"].isString() && ship.level >= 1,
               "the ship " + ship.id() + " lacks what every ship has");
        ship.toJson();
    }
    // The first teammate recruited is seated, and no command leaves the formation empty after.
    expect(Crew(command).all().empty() || !Formation(command).members().empty(),
           "nobody of the crew is in the formation");
}

/// No teammate, ship or piece under `value` holds an id that the count of ids made has not reached yet: the
/// next one made would take its id, and its place.
void checkSerials(Command& command, const Json::Value& value, std::int64_t made) {
    if (!value.isObject() && !value.isArray()) return;
    for (auto member = value.begin(); member != value.end(); ++member) {
        const bool isId =
            value.isObject() && (member.name() == "id" || member.name() == "pID" || member.name() == "sID");
        if (isId && member->isString())
            expect(serialOf(command, member->asString()) <= made, "the count of ids made is behind an id");
        checkSerials(command, *member, made);
    }
}

void checkIdsMade(Command& command) {
    const Json::Value& state = std::as_const(command.role().state);
    for (const char* section : {"crew", "ships", "itemBag", "shipBag", "soldItems"})
        checkSerials(command, state[section], state["idsMade"].asInt());
}

/// The VIP level, also the one to which a trial returns, is a row of the table of their powers.
void checkVipLevels(Command& command) {
    const Json::Value& state = command.state();
    const Tables& tables = command.tables();
    tables.record("vip_power", Captain(command).vipLevel());
    if (state.isMember("vipTrial")) tables.record("vip_power", state["vipTrial"]["ownLevel"].asInt());
}

/// A voyage is on an ocean of the table, with the ship on a point of its chart.
void checkVoyage(Command& command) {
    const Voyage voyage(command);
    if (voyage.oceanId().empty()) return;
    expect(voyage.isOnChart(voyage.shipPoint()), "the ship is on no point of its chart");
}

/// Those whom the record names are roles, whether or not they are still there.
void checkCompany(const Json::Value& state) {
    for (const char* list : {"friends", "invitationsSent", "invitationsReceived", "privateLines"}) {
        for (const std::string& rid : state[list].getMemberNames())
            expect(isRoleId(rid), "a captain is no role");
    }
    for (const std::string& rid : state["friends"].getMemberNames())
        expect(state["friends"][rid].isInt(), "an intimacy is no number");
    for (const std::string& rid : state["privateLines"].getMemberNames()) {
        for (const Json::Value& line : state["privateLines"][rid])
            expect(line["name"].isString() && line["sentence"].isString(), "a line is no line");
    }
    for (const Json::Value& report : state["fightReports"]) {
        expect(isRoleId(report["fRID"].asString()) && report["fName"].isString() &&
                   report["fpType"].isInt() && report["param1"].isString(),
               "a report is no report");
    }
}

/// Each counter or list of the ledger is of the kind that role_start declares for it, which the login reply
/// sends as it stands.
void checkLedger(Command& command) {
    const auto kindOf = [](const Json::Value& value) {
        return value.isNumeric() && !value.isBool() ? Json::realValue : value.type();
    };
    for (const char* section : {"lasting", "today"}) {
        const Json::Value& defaults = command.tables().record("role_start", section);
        const Json::Value& values = std::as_const(command.role().state)[section];
        for (const std::string& key : values.getMemberNames()) {
            expect(!defaults.isMember(key) || defaults[key].isNull() ||
                       kindOf(values[key]) == kindOf(defaults[key]),
                   "the ledger's \"" + key + "\" is of the wrong kind");
        }
    }
}

/// The ledger's lists that hold records of their own, which the login reply sends as they stand: the day's
/// cards, dealt and turned, the tasks of the day's activity, and the announcements, which are rows of their
/// table.
void checkLedgerLists(Command& command) {
    const Json::Value& today = std::as_const(command.role().state)["today"];
    const Json::Value& lasting = std::as_const(command.role().state)["lasting"];
    const Tables& tables = command.tables();
    for (const char* list : {"fCards", "lFRList"}) {
        for (const Json::Value& card : today[list]) {
            expect(card.isObject() && card["pos"].isInt() && card["count"].isInt() &&
                       card["itemID"].isString() && card["type"].isInt() &&
                       card["type"].asInt() >= kLeastCardType && card["type"].asInt() <= 0,
                   "a card of the day is no card");
            if (card["type"].asInt() == 0) tables.record("item_config", card["itemID"].asString());
        }
    }
    for (const Json::Value& task : today["liveList"]) {
        expect(task.isObject() && task["liveID"].isString() && task["count"].isInt(),
               "a task of the day's activity is no task");
        tables.record("day_activity", task["liveID"].asString());
    }
    const Json::Value& rows = tables.table("announcements");
    for (const Json::Value& announcement : lasting["sAncmtLst"]) {
        expect(announcement.isObject(), "an announcement is no announcement");
        for (const std::string& key : rows.empty() ? std::vector<std::string>{} : rows[0].getMemberNames()) {
            expect(announcement[key].type() == rows[0][key].type() ||
                       (announcement[key].isIntegral() && rows[0][key].isIntegral()),
                   "an announcement lacks its \"" + key + "\"");
        }
    }
}

/// The missions passed and the treasure held, each under its own id, of the sets that the table has.
void checkProgress(Command& command) {
    const Json::Value& lasting = command.state()["lasting"];
    for (const char* passed : {"mission", "jyMission"}) {
        for (const std::string& id : lasting[passed].getMemberNames())
            expect(lasting[passed][id]["mID"] == id, "the mission " + id + " is kept under another id");
    }
    for (const Json::Value& set : lasting["treasureSet"]) {
        const Json::Value& pieces = command.tables().record("treasure", set["resID"].asString())["extra"];
        for (const std::string& piece : set["treasure"].getMemberNames()) {
            expect(pieces.isMember(piece) && set["treasure"][piece]["resID"] == piece,
                   "the piece " + piece + " is of no set");
        }
    }
}

/// What the shops and the pub hold on offer is of their tables.
void checkOffers(Command& command) {
    const Json::Value& state = command.state();
    const Tables& tables = command.tables();
    for (const Json::Value& offer : state["shipShop"]["offers"])
        tables.record("item_config", offer["resID"].asString());
    for (const Json::Value& offer : state["pub"]["offers"]) {
        Json::Value adventurer = offer["adventurer"];
        tables.record("player", adventurer["resID"].asString());
        checkTeammate(command, Teammate(command, adventurer), adventurer, "an adventurer of the pub");
    }
    for (const std::string& id : state["finishedTasks"].getMemberNames()) tables.record("task", id);
    for (const Json::Value& id : state["bounties"]["offers"]) {
        if (!id.asString().empty()) tables.record("task", id.asString());
    }
}

}  // namespace

void checkRoleRecord(Command& command) {
    const Json::Value& state = command.state();
    expect(!command.role().name().empty(), "the role has no name");
    expect(state["imgID"].asInt() >= 1 && state["imgID"].asInt() <= kRolePictures, "the picture is none");
    checkSections(state);
    checkBelongings(command);
    checkIdsMade(command);
    checkVipLevels(command);
    checkVoyage(command);
    checkCompany(state);
    checkOffers(command);
    checkLedger(command);
    checkLedgerLists(command);
    checkProgress(command);

    // What the login reply sends, and what others are shown of the role.
    Ledger::lasting(command).sendAll();
    Ledger::today(command).sendAll();
    Captain(command).send();
    Wallet(command).sendAll();
    Supplies(command).send();
    Training::ofCrew(command).send();
    Training::ofFleet(command).send();
    Fleet(command).looksLeft();
    Tasks(command).toJson();
    Captain(command).card(command.role());
    hasRaiders(command);
    readAsRival(command);
}

}  // namespace server
