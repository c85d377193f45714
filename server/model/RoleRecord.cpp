#include "server/model/RoleRecord.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/Names.h"
#include "server/Records.h"
#include "server/StoredNumbers.h"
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
#include "server/model/Treasures.h"
#include "server/model/Voyage.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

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

/// What a value holds, where a rule reads it as that or the login reply sends it as it stands. A time is a
/// number of seconds since the epoch, which the rules take in 64 bits.
enum class Kind { Number, Time, Text, Flag, List, Record };

/// The kinds of the record's members, its sections and what lies in them, by their paths: "*" stands for
/// every member or element. A null or absent member reads as none, 0 or "" and fits any kind.
constexpr std::pair<const char*, Kind> kKinds[] = {
    // The sections of the record.
    {"crew", Kind::Record},
    {"ships", Kind::Record},
    {"shipInUse", Kind::Text},
    {"formation", Kind::List},
    {"itemBag", Kind::Record},
    {"shipBag", Kind::Record},
    {"wallet", Kind::Record},
    {"lasting", Kind::Record},
    {"today", Kind::Record},
    {"tasks", Kind::Record},
    {"finishedTasks", Kind::Record},
    {"friends", Kind::Record},
    {"invitationsSent", Kind::Record},
    {"invitationsReceived", Kind::Record},
    {"privateLines", Kind::Record},
    {"fightReports", Kind::List},
    {"pub", Kind::Record},
    {"shipShop", Kind::Record},
    {"soldItems", Kind::List},
    {"looks", Kind::Record},
    {"recovery", Kind::Record},
    {"voyage", Kind::Record},
    {"activities", Kind::Record},
    {"bounties", Kind::Record},
    {"vipTrial", Kind::Record},
    // What lies below them and beside them.
    {"idsMade", Kind::Number},
    {"exp", Kind::Number},
    {"day", Kind::Number},
    {"clientDay", Kind::Number},
    {"arenaRewardDay", Kind::Number},
    {"firstRechargeGold", Kind::Number},
    {"worldLinesRead", Kind::Number},
    {"lastWorldLine", Kind::Time},
    {"crew.*", Kind::Record},
    {"crew.*.trainingEnds", Kind::Time},
    {"ships.*", Kind::Record},
    {"ships.*.trainingEnds", Kind::Time},
    {"washOffer", Kind::Record},
    {"washOffer.pID", Kind::Text},
    {"washOffer.hpAdd", Kind::Number},
    {"washOffer.strAdd", Kind::Number},
    {"washOffer.defAdd", Kind::Number},
    // Events that others left for the role's next reply.
    {"waitingEvents", Kind::List},
    {"waitingEvents.*", Kind::Record},
    {"waitingEvents.*.eType", Kind::Number},
    {"privateLines.*", Kind::List},
    {"privateLines.*.*", Kind::Record},
    {"privateLines.*.*.data", Kind::Time},
    {"fightReports.*", Kind::Record},
    {"fightReports.*.at", Kind::Time},
    {"looks.*", Kind::Time},
    {"recovery.*", Kind::Time},
    {"tasks.*", Kind::Number},
    {"vipTrial.ownLevel", Kind::Number},
    {"vipTrial.ends", Kind::Time},
    {"soldItems.*", Kind::Record},
    {"activities.*", Kind::Record},
    {"activities.*.*", Kind::Number},
    {"bounties.offers", Kind::List},
    {"bounties.offers.*", Kind::Text},
    {"bounties.done", Kind::List},
    {"bounties.done.*", Kind::Text},
    {"bounties.ends", Kind::Time},
    {"pub.offers", Kind::List},
    {"pub.offers.*", Kind::Record},
    {"pub.offers.*.adventurer", Kind::Record},
    {"pub.offers.*.idx", Kind::Number},
    {"pub.offers.*.needCoin", Kind::Number},
    {"pub.offers.*.needPrestige", Kind::Number},
    {"shipShop.offers", Kind::List},
    {"shipShop.offers.*", Kind::Record},
    {"shipShop.offers.*.resID", Kind::Text},
    {"shipShop.offers.*.shopItemID", Kind::Text},
    {"shipShop.offers.*.sold", Kind::Flag},
    {"shipShop.refreshAt", Kind::Time},
    {"shipShop.volume", Kind::Number},
    {"shipShop.serial", Kind::Number},
    {"voyage.nowPoint", Kind::Text},
    {"voyage.buried", Kind::Text},
    {"voyage.lesson", Kind::Text},
    {"voyage.home", Kind::Text},
    {"voyage.beenPoint", Kind::List},
    {"voyage.beenPoint.*", Kind::Text},
    {"voyage.events", Kind::Record},
    {"voyage.events.*", Kind::Number},
    {"voyage.foes", Kind::Record},
    {"voyage.foes.*", Kind::Text},
    {"voyage.buffs", Kind::Record},
    {"voyage.buffs.*", Kind::Record},
    {"voyage.buffs.*.*", Kind::Number},
    {"voyage.totals", Kind::Record},
    {"voyage.totals.*", Kind::Number},
    {"voyage.itemMap", Kind::Record},
    {"voyage.itemMap.*", Kind::Number},
    {"voyage.pieces", Kind::Record},
    {"voyage.pieces.*", Kind::Record},
    {"voyage.pieces.*.setID", Kind::Text},
    {"voyage.pieces.*.resID", Kind::Text},
    {"voyage.pieces.*.count", Kind::Number},
    // The ledger's lists and records, which the login reply sends as they stand.
    {"lasting.clientSet.*", Kind::Text},
    {"lasting.bestOcean.*", Kind::Text},
    {"lasting.boughtVipBags.*", Kind::Text},
    {"lasting.openCabins.*", Kind::Number},
    {"lasting.signList.*", Kind::Number},
    {"lasting.giftBagStatus", Kind::Record},
    {"lasting.giftBagStatus.*", Kind::Number},
    {"lasting.mission.*", Kind::Record},
    {"lasting.mission.*.star", Kind::Number},
    {"lasting.jyMission.*", Kind::Record},
    {"lasting.jyMission.*.star", Kind::Number},
    {"lasting.treasureSet.*", Kind::Record},
    {"lasting.treasureSet.*.resID", Kind::Text},
    {"lasting.treasureSet.*.complete", Kind::Number},
    {"lasting.treasureSet.*.treasure", Kind::Record},
    {"lasting.treasureSet.*.treasure.*", Kind::Record},
    {"lasting.treasureSet.*.treasure.*.resID", Kind::Text},
    {"lasting.treasureSet.*.treasure.*.count", Kind::Number},
    {"lasting.treasureSet.*.treasure.*.trap", Kind::Number},
    {"lasting.giftList.*", Kind::Record},
    {"lasting.giftList.*.giftID", Kind::Text},
    {"lasting.giftList.*.rid", Kind::Text},
    {"lasting.giftList.*.name", Kind::Text},
    {"lasting.giftList.*.sentAt", Kind::Time},
    {"lasting.giftList.*.overTime", Kind::Number},
    {"lasting.worldLst.*", Kind::Record},
    {"lasting.worldLst.*.name", Kind::Text},
    {"lasting.worldLst.*.sentence", Kind::Text},
    {"today.doneJyList.*", Kind::Text},
    {"today.liveRewards.*", Kind::Text},
    {"today.boxHomes.*", Kind::Text},
    {"today.prayedHomes.*", Kind::Text},
    {"today.visitedHomes.*", Kind::Text},
    {"today.giftedFriends.*", Kind::Text},
};

bool isOfKind(const Json::Value& value, Kind kind) {
    switch (kind) {
        case Kind::Number: return value.isNumeric() && !value.isBool();
        case Kind::Time:
            return value.isIntegral() && value.isInt64() && value.asInt64() >= kEarliestTime &&
                   value.asInt64() <= kLatestTime;
        case Kind::Text: return value.isString();
        case Kind::Flag: return value.isBool();
        case Kind::List: return value.isArray();
        case Kind::Record: return value.isObject();
    }
    return false;
}

/// Checks what `path` leads to from `value`. A step into what is neither an object nor an array leads
/// nowhere: the kind of the step before is checked on its own.
void checkKind(const Json::Value& value, std::string_view path, Kind kind, const std::string& full) {
    if (path.empty()) {
        expect(value.isNull() || isOfKind(value, kind), "\"" + full + "\" is of the wrong kind");
        return;
    }
    const std::size_t dot = path.find('.');
    const std::string_view step = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    if (step == "*") {
        if (value.isObject() || value.isArray()) {
            for (const Json::Value& each : value) checkKind(each, rest, kind, full);
        }
    } else if (value.isObject()) {
        if (const Json::Value* member = value.find(step.data(), step.data() + step.size()))
            checkKind(*member, rest, kind, full);
    }
}

void checkKinds(const Json::Value& state) {
    for (const auto& [path, kind] : kKinds) checkKind(state, path, kind, path);
}

/// Whether `steps`, the names of the members from the record to a value and "*" for an element of a list,
/// lead to one that the table of kinds takes for a time.
bool isTime(const std::vector<std::string_view>& steps) {
    for (const auto& [path, kind] : kKinds) {
        if (kind != Kind::Time) continue;
        std::string_view rest = path;
        bool matches = true;
        for (const std::string_view step : steps) {
            const std::string_view wanted = rest.substr(0, rest.find('.'));
            if (rest.empty() || (wanted != "*" && wanted != step)) {
                matches = false;
                break;
            }
            rest.remove_prefix(std::min(rest.size(), wanted.size() + 1));
        }
        if (matches && rest.empty()) return true;
    }
    return false;
}

/// Every count, level and id number of a member is a whole number that an int holds, and none is below
/// `least`; its times are judged by their kind. `steps` lead to `value`.
void checkNumbers(const Json::Value& value, std::vector<std::string_view>& steps, const std::string& member,
                  int least) {
    if (value.isNumeric() && !value.isBool()) {
        expect(isTime(steps) || (value.isInt() && value.asInt() >= least),
               "a number of \"" + member + "\" is out of range");
        return;
    }
    if (!value.isObject() && !value.isArray()) return;
    for (auto each = value.begin(); each != value.end(); ++each) {
        const char* end = nullptr;
        const char* name = value.isObject() ? each.memberName(&end) : nullptr;
        steps.push_back(name ? std::string_view(name, end - name) : std::string_view("*"));
        checkNumbers(*each, steps, member, least);
        steps.pop_back();
    }
}

/// Every number of the record is within range: see checkNumbers.
void checkAllNumbers(const Json::Value& state) {
    std::vector<std::string_view> steps;
    for (const std::string& key : state.getMemberNames()) {
        // The offer of a wash holds what it adds to a teammate's values, or takes, and a voyage what its
        // events add to the ship, or take.
        if (key == "today") continue;
        steps.assign({key});
        checkNumbers(state[key], steps, key, key == "washOffer" || key == "voyage" ? kLeastChange : 0);
    }
    const Json::Value& today = state["today"];
    for (const std::string& key : today.getMemberNames()) {
        steps.assign({"today", key});
        checkNumbers(today[key], steps, key, key == "fCards" || key == "lFRList" ? kLeastCardType : 0);
    }
}

/// A teammate of the crew, or a candidate on offer at the pub, as `Teammate::roll` makes one and the rules
/// change it.
void checkTeammate(Command& command, Json::Value& stored, const std::string& who) {
    const Teammate teammate(command, stored);
    const std::string named = teammate.id().empty() ? who : who + " " + teammate.id();
    expect(stored["name"].isString() && teammate.level >= 1 && teammate.stuntLevel >= 1 &&
               teammate.sailingSkillLevel >= 1 && teammate.bornQuality >= 1 &&
               teammate.subOccupation >= HELMSMAN && teammate.subOccupation <= CHAPLAIN,
           named + " lacks what every teammate has");
    // The quality that the tables are read by.
    const int qualities = static_cast<int>(command.tables().table("quality").size());
    expect(teammate.bornQuality <= qualities && teammate.rankUps <= Teammate::kMostRankUps,
           named + " stands above the highest quality or rank");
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
    // What was sold since the login, which the player may buy back.
    for (const Json::Value& sold : state["soldItems"]) {
        const Item item = Item::load(command.tables(), sold);
        expect(item.count >= 1, "an item sold is none");
        item.toJson();
    }
    for (Json::Value& teammate : command.state()["crew"]) checkTeammate(command, teammate, "the teammate");
    for (const Ship& ship : Fleet(command).all()) {
        expect(state["ships"][ship.id()]["name"].isString() && ship.level >= 1,
               "the ship " + ship.id() + " lacks what every ship has");
        ship.toJson();
    }
    // The first teammate recruited is seated, and no command leaves the formation empty after.
    expect(Crew(command).all().empty() || !Formation(command).members().empty(),
           "nobody of the crew is in the formation");
}

/// The VIP level, also the one to which a trial returns, is a row of the table of their powers.
void checkVipLevels(Command& command) {
    const Json::Value& state = command.state();
    const Tables& tables = command.tables();
    tables.record("vip_power", Captain(command).vipLevel());
    if (state.isMember("vipTrial")) tables.record("vip_power", state["vipTrial"]["ownLevel"].asInt());
}

/// A voyage is on an ocean of the table, with the ship on a point of its chart. Its chart holds events of
/// their table, and those of a lesson's chart its foes; what it has brought is of the tables too.
void checkVoyage(Command& command) {
    const Json::Value& state = std::as_const(command.state())["voyage"];
    const Tables& tables = command.tables();
    for (const Json::Value& event : state["events"]) tables.record("sail_event", event.asInt());
    for (const Json::Value& foe : state["foes"]) tables.record("sail_monster", foe.asString());
    if (const std::string lesson = state["lesson"].asString(); !lesson.empty())
        tables.record("sail_lesson", lesson);
    for (const std::string& item : state["itemMap"].getMemberNames()) tables.record("item_config", item);
    for (const std::string& piece : state["pieces"].getMemberNames()) {
        expect(state["pieces"][piece]["resID"] == piece &&
                   Treasures::setOf(tables, piece) == state["pieces"][piece]["setID"].asString(),
               "the voyage brought the piece " + piece + " of no set");
    }
    const Voyage voyage(command);
    if (voyage.oceanId().empty()) return;
    expect(voyage.isOnChart(voyage.shipPoint()), "the ship is on no point of its chart");
}

/// The ids that `newId` makes are never made twice: "idsMade" stands at the last of those that the role's
/// crew, fleet and belongings hold.
void checkIdsMade(Command& command) {
    const std::string& roleId = command.role().id;
    const std::function<std::int64_t(const Json::Value&)> largestIn = [&](const Json::Value& value) {
        std::int64_t largest = 0;
        if (!value.isObject() && !value.isArray()) return largest;
        for (auto member = value.begin(); member != value.end(); ++member) {
            const bool isId = value.isObject() && member->isString() &&
                              (member.name() == "id" || member.name() == "pID" || member.name() == "sID");
            if (isId) largest = std::max(largest, serialOf(roleId, member->asString()).value_or(0));
            largest = std::max(largest, largestIn(*member));
        }
        return largest;
    };
    const Json::Value& state = std::as_const(command.state());
    const std::int64_t made = state["idsMade"].asInt();
    for (const char* section : {"crew", "ships", "itemBag", "shipBag", "soldItems"})
        expect(largestIn(state[section]) <= made,
               "\"" + std::string(section) + "\" holds an id not yet made");
}

/// A wash waits for a teammate of the crew, or for one dismissed since, who can no longer accept it.
void checkWashOffer(Command& command) {
    const Json::Value& state = std::as_const(command.state());
    const Json::Value& offer = state["washOffer"];
    if (offer.isNull()) return;
    const std::string id = offer["pID"].asString();
    const std::optional<std::int64_t> serial = serialOf(command.role().id, id);
    expect(state["crew"].isMember(id) || (serial && *serial <= state["idsMade"].asInt()),
           "the wash waits for nobody that the role had");
}

/// The names and lines that the role keeps, which others are shown and the replies carry, are no longer than
/// the game lets them be.
void checkTexts(const Json::Value& state) {
    const auto fits = [](const Json::Value& text, int most) {
        return !text.isString() || names::columns(text.asString()) <= most;
    };
    std::vector<const Json::Value*> names = {&state["name"]};
    for (const Json::Value& teammate : state["crew"]) names.push_back(&teammate["name"]);
    for (const Json::Value& offer : state["pub"]["offers"]) names.push_back(&offer["adventurer"]["name"]);
    for (const Json::Value& ship : state["ships"]) names.push_back(&ship["name"]);
    for (const Json::Value& report : state["fightReports"]) names.push_back(&report["fName"]);
    for (const Json::Value& gift : state["lasting"]["giftList"]) names.push_back(&gift["name"]);
    for (const Json::Value* name : names) expect(fits(*name, names::kLongestName), "a name is too long");

    std::vector<const Json::Value*> lines;
    for (const Json::Value& sender : state["privateLines"]) {
        for (const Json::Value& line : sender) lines.push_back(&line);
    }
    for (const Json::Value& line : state["lasting"]["worldLst"]) lines.push_back(&line);
    for (const Json::Value* line : lines) {
        expect(fits((*line)["name"], names::kLongestName) && fits((*line)["sentence"], names::kLongestLine),
               "a line is too long");
    }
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
    for (Json::Value& offer : command.state()["pub"]["offers"]) {
        tables.record("player", offer["adventurer"]["resID"].asString());
        checkTeammate(command, offer["adventurer"], "the candidate at the pub");
        // The place that the screen recruits by.
        storedNumber(offer["idx"], 0, kPubPlaces - 1, "a place at the pub");
    }
    for (const std::string& id : state["finishedTasks"].getMemberNames()) tables.record("task", id);
    for (const Json::Value& id : state["bounties"]["offers"]) {
        if (!id.asString().empty()) tables.record("task", id.asString());
    }
}

/// Counts of the ledger and their limits: no rule takes a count beyond its limit, nor a limit beyond the
/// value that role_start gives it.
constexpr std::pair<const char*, const char*> kLimitedCounts[] = {
    {"wareMaxCount", "wareMaxLimit"},       {"shipCellCount", "shipCellLimit"},
    {"tMaxCount", "tMaxLimitCount"},        {"stMaxCount", "stMaxLimitCount"},
    {"shopWindowCount", "shopWindowLimit"},
};

/// The places, cells and windows within their limits, so that no price grows beyond an int and no loop over
/// them is long; the ships within their berths.
void checkLimits(Command& command) {
    Ledger lasting = Ledger::lasting(command);
    const Json::Value& first = command.tables().record("role_start", "lasting");
    for (const auto& [count, limit] : kLimitedCounts) {
        expect(lasting.number(limit) <= first[limit].asInt(),
               "the ledger's \"" + std::string(limit) + "\" is above any that a role is given");
        expect(lasting.number(count) <= lasting.number(limit),
               "the ledger's \"" + std::string(count) + "\" is above its limit");
    }
    expect(static_cast<std::int64_t>(command.state()["ships"].size()) <= lasting.number("shipMaxCount"),
           "the fleet has more ships than berths");
}

/// A teammate's quality is one of the table's, its skills within what the quality allows and its
/// cultivation within the limit of its level, so that what a battle adds up stays within an int.
void checkCrewBounds(Command& command) {
    const Tables& tables = command.tables();
    const int qualities = static_cast<int>(tables.table("quality").size());
    for (const Teammate& teammate : Crew(command).all()) {
        const std::string who = "the teammate " + teammate.id();
        expect(teammate.quality() <= qualities, who + " stands above the highest quality");
        const int highestSkill = tables.record("quality", teammate.quality())["sLMax"].asInt();
        expect(teammate.stuntLevel <= highestSkill && teammate.sailingSkillLevel <= highestSkill,
               who + " has a skill above what the quality allows");
        const Attributes limit = teammate.cultivationLimit();
        expect(teammate.cultivatedHp <= limit.hp && teammate.cultivatedStr <= limit.str &&
                   teammate.cultivatedDef <= limit.def,
               who + " is cultivated beyond the limit of the level");
    }
}

/// No piece carries more traps than a piece can, and no intimacy is beyond a count.
void checkTreasureAndFriends(Command& command) {
    const int mostTraps = Ledger::lasting(command).number("trapMax");
    for (const Json::Value& set : std::as_const(command.state())["lasting"]["treasureSet"]) {
        for (const Json::Value& piece : set["treasure"])
            expect(piece["trap"].asInt() <= mostTraps, "a piece carries more traps than it can");
    }
    for (const Json::Value& intimacy : std::as_const(command.state())["friends"])
        expect(intimacy.asInt() <= kLargestCount, "an intimacy is beyond any count");
}

/// The numbers that the rules add up, multiply or count to: each within the bound that keeps what the rules
/// compute from it within an int, and loops over it short.
void checkBounds(Command& command) {
    checkLimits(command);
    checkCrewBounds(command);
    checkTreasureAndFriends(command);
}

}  // namespace

void checkRoleRecord(Command& command) {
    const Json::Value& state = command.state();
    expect(!command.role().name().empty(), "the role has no name");
    expect(state["imgID"].asInt() >= 1 && state["imgID"].asInt() <= kRolePictures, "the picture is none");
    checkKinds(state);
    checkAllNumbers(state);
    checkTexts(state);
    checkBelongings(command);
    checkIdsMade(command);
    checkWashOffer(command);
    checkVipLevels(command);
    checkVoyage(command);
    checkCompany(state);
    checkOffers(command);
    checkLedger(command);
    checkLedgerLists(command);
    checkProgress(command);
    checkBounds(command);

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
