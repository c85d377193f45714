// Voyages: setting out, sailing one point with whatever happens there, and coming home. Loot is handed over
// as it is found.
#include <algorithm>
#include <utility>

#include "server/Rules.h"
#include "server/battle/Boarding.h"
#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Deeds.h"
#include "server/model/Fleet.h"
#include "server/model/Friends.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"
#include "server/model/Supplies.h"
#include "server/model/Tasks.h"
#include "server/model/Treasures.h"
#include "server/model/Voyage.h"

namespace server {
namespace {

// Starts or resumes a voyage, sails it one point per request and settles what waits there.
// startNavigation decides which chart is sailed and lays a lesson's chart over a fresh voyage when
// one is due. After that, a navigation request builds one Step, whose sailTo pays the passage,
// moves the ship, passes the event to meet and ends with experience, totals and the arrival check.
// The parts of a step share the voyage kept in the command's state, the growing reply and m_exp,
// so their order matters.
constexpr char kCompass[] = "LP";
/// Half in food and half in endurance, or all in the one that is left.
constexpr int kStepCost = 10;
// Experience of a step before scaling; an event adds its own, and a lost fight falls back to this.
constexpr int kPlainStepExp = 2;
constexpr int kFightWon = 1;
constexpr int kFightLost = 2;

/// The key of the tutorial's voyage that the role is due to sail in this ocean (sail_lesson); empty for none.
std::string dueLesson(Command& command, const std::string& oceanId) {
    const Json::Value& settings = Ledger::lasting(command)["clientSet"];
    // False for a null name as well, so a lesson without "lacks" passes, while a missing "needs"
    // has to be let through by its own null test below.
    const auto isSet = [&settings](const Json::Value& name) {
        return name.isString() && settings[name.asString()] == "1";
    };
    const Tasks tasks(command);
    const Json::Value& lessons = command.tables().table("sail_lesson");
    // Names come in key order, so the lowest key wins when several lessons are due.
    for (const std::string& key : lessons.getMemberNames()) {
        const Json::Value& lesson = lessons[key];
        const std::string task = lesson["task"].asString();
        if (lesson["ocean"] == oceanId && tasks.holds(task) && !tasks.isComplete(task) &&
            (lesson["needs"].isNull() || isSet(lesson["needs"])) && !isSet(lesson["lacks"]))
            return key;
    }
    return {};
}

/// In place of a new chart's chance events, the lesson's: only they and the islands are left.
void chartLesson(Command& command, const std::string& key) {
    // Edits the chart that Voyage::enter has laid out, so it must run after that call.
    const Json::Value& lesson = command.tables().record("sail_lesson", key);
    Json::Value& voyage = command.state()["voyage"];
    Json::Value& events = voyage["events"];
    // The names are a copy, so members can be removed while the loop runs.
    for (const std::string& point : events.getMemberNames()) {
        if (events[point] != SAIL_EVENT_ISLAND) events.removeMember(point);
    }
    // Comes after the clearing, which would otherwise remove these too. A lesson's event replaces
    // an island at the same point.
    for (const std::string& point : lesson["events"].getMemberNames())
        events[point] = lesson["events"][point];
    voyage["buried"] = "";
    // Keyed by point: fight looks up the ship's point here before it turns to the ocean's own foe.
    voyage["foes"] = lesson["foes"];
    // Tells startNavigation that this lesson is already being sailed, and findTreasure where to
    // look for the piece.
    voyage["lesson"] = key;
    // Left out when the lesson names none, and sailTo then takes the ocean's end as the goal.
    if (lesson.isMember("home")) voyage["home"] = lesson["home"];
}

/// One step of a voyage, from its cost to its reply.
class Step {
public:
    explicit Step(Command& command) : m_command(command), m_reply(command.reply()), m_voyage(command) {}

    void sailTo(const std::string& point);

private:
    void payPassage();
    int rollMystery();
    void meet(int eventId);
    void suffer(Currency currency, int amount, SubOccupation helper, SAILOR_AID aid);
    void blowOffCourse();
    Json::Value findItem();
    void findTreasure();
    Role& nearestRival();
    bool fight(int type);
    void settleFight(int type, int silver);
    void earnExp(int amount);
    void passGate();

    /// Prizes grow with the ocean's level.
    int scaled(int amount) const { return amount * (4 + m_voyage.ocean()["level"].asInt()) / 5; }

    Command& m_command;
    Json::Value& m_reply;
    Voyage m_voyage;
    // Unscaled experience of this step: meet adds the event's share, settleFight resets it after a
    // defeat, and sailTo scales the result once.
    int m_exp = kPlainStepExp;
};

// Refuses an unreachable point before anything is paid. The reply is filled along the way, and
// later parts may overwrite earlier ones, as a storm does with "evtID".
void Step::sailTo(const std::string& point) {
    require(m_voyage.canSailTo(point), "the ship cannot sail there");
    Wallet wallet(m_command);
    // Read before the passage is paid, so that the totals below take the net change over the whole
    // step, whichever call caused it.
    const int silver = wallet.balance(Currency::Silver);
    const int gold = wallet.balance(Currency::Gold);

    payPassage();
    // Before the event is met, so that a buff gained on this step is not aged by the same step.
    m_voyage.ageBuffs();
    reportDeed(m_command, Deed::SailStep, m_voyage.oceanId());
    const int charted = m_voyage.moveTo(point);
    // A mystery is settled only now, on arrival, and the reply names the event that was rolled.
    const int eventId = charted == Voyage::kMystery ? rollMystery() : charted;
    m_reply["evtID"] = eventId;
    if (eventId != Voyage::kNoEvent) meet(eventId);

    // Waits for meet, which changes m_exp. With an event worth 3 in an ocean of level 6, (2 + 3) *
    // (4 + 6) / 5 gives 10.
    earnExp(scaled(m_exp));
    m_voyage.total("earnCoin") += wallet.balance(Currency::Silver) - silver;
    m_voyage.total("earnMoney") += wallet.balance(Currency::Gold) - gold;
    // After the experience, because entering the next ocean changes the level that scaled reads.
    if (eventId == SAIL_EVENT_TELEPORT) passGate();

    // A lesson's voyage may be over before the end of the ocean.
    const Json::Value& home = std::as_const(m_command.state())["voyage"]["home"];
    // Read after a storm or a gate has moved the ship, so it compares the place where the ship
    // finally lies, in the ocean it is now in.
    const bool arrived = (home.isString() ? home : m_voyage.ocean()["end"]) == m_voyage.shipPoint();
    merge(m_reply,
          object(
              {{"buffLst", m_voyage.buffList()}, {"taskKeltra", m_voyage.taskRaiders()}, {"back", arrived}}));
    if (!arrived) return;
    // The ocean is read from the voyage, so the deed is reported before the voyage ends.
    reportDeed(m_command, Deed::FinishVoyage, m_voyage.oceanId());
    m_voyage.end();
}

// Food pays half, or more when endurance cannot cover its half, and endurance pays whatever food
// did not. With plenty of both, each pays 5; with endurance 2, food is asked for 8; with food 3
// and ample endurance, endurance pays 7.
void Step::payPassage() {
    Wallet wallet(m_command);
    const int endurance = wallet.balance(Currency::Endurance);
    const int food = wallet.drain(Currency::Food, std::max(kStepCost / 2, kStepCost - endurance));
    wallet.charge(Currency::Endurance, kStepCost - food);
    merge(m_reply, object({{"spendFood", food}, {"spendEndu", kStepCost - food}}));
}

// Draws from the whole event table by weight. Values and member names run in the same key order,
// so the index drawn from the weights also finds the name; the keys must be numbers for stoi.
int Step::rollMystery() {
    const Json::Value& events = m_command.tables().table("sail_event");
    std::vector<int> weights;
    for (const Json::Value& event : events) weights.push_back(event["weight"].asInt());
    return std::stoi(events.getMemberNames()[m_command.random().weighted(weights)]);
}

// The event's row gives the range of the amount, the experience and the type that picks the
// outcome. Types without a case, such as the gate that sailTo handles itself, bring nothing here
// but experience.
void Step::meet(int eventId) {
    const Json::Value& event = m_command.tables().record("sail_event", eventId);
    const int amount = m_command.random().between(event["least"].asInt(), event["most"].asInt());
    // The reply carries what topUp returns, not the amount drawn.
    const auto receive = [&](Currency currency) {
        m_reply["value"] = Supplies(m_command).topUp(currency, amount);
    };
    // Before the switch, because a lost fight must be able to drop this share again.
    m_exp += event["exp"].asInt();

    switch (const int type = event["type"].asInt()) {
        case SAIL_EVENT_RATS: return suffer(Currency::Food, amount, CHAPLAIN, SAILOR_AID_FOOD);
        case SAIL_EVENT_ROCK: return suffer(Currency::Endurance, amount, SHIPWRIGHT, SAILOR_AID_HULL);
        case SAIL_EVENT_SILVER:
            // Silver grows with the ocean, while food, endurance and buffs take the bare amount:
            // 100 at level 6 becomes 200.
            m_reply["value"] = scaled(amount);
            return Wallet(m_command).grant(Currency::Silver, scaled(amount));
        case SAIL_EVENT_CURRENT: return m_voyage.addBuff(SAIL_BUFF_ATTACK, amount);
        case SAIL_EVENT_REINFORCE:
        case SAIL_EVENT_MIST: return m_voyage.addBuff(SAIL_BUFF_DEFENCE, amount);
        case SAIL_EVENT_MERMAID: return receive(Currency::Food);
        case SAIL_EVENT_REINFORCE_VALUE: return receive(Currency::Endurance);
        case SAIL_EVENT_MEETING:
        case SAIL_EVENT_MEETING_REPAIR:
            m_reply["meetName"] = nearestRival().name();
            return receive(type == SAIL_EVENT_MEETING ? Currency::Food : Currency::Endurance);
        case SAIL_EVENT_STORM: return blowOffCourse();
        case SAIL_EVENT_TREASURE: return findTreasure();
        case SAIL_EVENT_BOX:
            m_reply["reward"] = findItem();
            m_reply["abandon"] = m_reply["reward"]["count"] == 0;
            return;
        case SAIL_EVENT_BOSS:
        case SAIL_EVENT_MONSTER:
        case SAIL_EVENT_KELTRA:
        case SAIL_EVENT_TREASURE_FIGHT: return settleFight(type, scaled(amount));
    }
}

/// The sailor in the helper's cabin halves the loss.
void Step::suffer(Currency currency, int amount, SubOccupation helper, SAILOR_AID aid) {
    if (const auto sailor = Fleet(m_command).inUse()->sailor(helper)) {
        // Rounds down, so of a loss of 5 the sailor saves 2 and 3 remain.
        const int saved = amount / 2;
        amount -= saved;
        merge(m_reply, object({{"subOccPID", sailor->id()}, {"subOccSupply", aid}, {"subOccValue", saved}}));
    }
    m_reply["value"] = Wallet(m_command).drain(currency, amount);
}

void Step::blowOffCourse() {
    // The event that moveTo returns is dropped: nothing is met at the new point on this step, and
    // the reply's "evtID" is overwritten to match.
    m_voyage.moveTo(m_voyage.randomOpenWater());
    merge(m_reply, object({{"cyclone", true}, {"point", m_voyage.shipPoint()}, {"evtID", Voyage::kNoEvent}}));
}

/// Its "count" is 0 when the bag has no room for it.
Json::Value Step::findItem() {
    const Json::Value& goods = m_voyage.ocean()["goods"];
    // Both ends of the range can be drawn, so the list of goods must hold at least one entry. An
    // entry listed twice is twice as likely.
    const std::string resId = goods[m_command.random().between(0, goods.size() - 1)].asString();
    const Granted granted = grant(m_command, {.items = {{resId}}}, WhenBagIsFull::LeaveItems);
    if (granted.overflowed) return object({{"resID", resId}, {"count", 0}});
    // Noted only once the item is in the bag, so the voyage's loot leaves out what did not fit.
    m_voyage.noteItem(resId);
    return granted.byKind[0];
}

void Step::findTreasure() {
    const std::string setId = m_voyage.ocean()["treasure"].asString();
    // The tutorial's wreck gives the piece that its lesson names, so that the rob which follows brings one
    // that the player lacks.
    const std::string lesson = std::as_const(m_command.state())["voyage"]["lesson"].asString();
    // Null outside a lesson or when the lesson names no piece; the piece is then picked at random
    // from the keys of the set's "extra".
    const Json::Value& lessonPiece = m_command.tables().table("sail_lesson")[lesson]["piece"];
    const std::string pieceId =
        lessonPiece.isString()
            ? lessonPiece.asString()
            : m_command.random().pick(m_command.tables().record("treasure", setId)["extra"].getMemberNames());
    Treasures(m_command).addPiece(setId, pieceId);
    m_voyage.notePiece(setId, pieceId);
}

/// The seeded character whose level suits the ocean best, of those whose records can be read.
Role& Step::nearestRival() {
    std::vector<Role*> rivals = m_command.realm().seededRoles();
    const int level = m_voyage.ocean()["level"].asInt();
    // Equal distances keep the realm's order, so the choice is repeatable. For an ocean of level
    // 30, roles of level 28, 33 and 31 are tried as 31, 28, 33.
    std::ranges::stable_sort(rivals, {},
                             [level](const Role* role) { return std::abs(role->level() - level); });
    const auto readable =
        std::ranges::find_if(rivals, [this](const Role* role) { return !isDamaged(m_command, role->id); });
    require(readable != rivals.end(), "no captain sails these seas");
    return **readable;
}

// A boss is a seeded role, a monster is fought at sea, and the remaining types are raiders. The
// voyage's buffs count in each case.
bool Step::fight(int type) {
    const ShipBoost boost{m_voyage.buffPercent(SAIL_BUFF_ATTACK), m_voyage.buffPercent(SAIL_BUFF_DEFENCE)};
    if (type == SAIL_EVENT_BOSS) return fightRole(m_command, nearestRival(), /*trapPercent=*/0, boost);

    const bool isMonster = type == SAIL_EVENT_MONSTER;
    // Read through a const view, because looking up a missing key in a mutable Json::Value would
    // insert it into the saved state.
    const Json::Value& lessonFoe = std::as_const(m_command.state())["voyage"]["foes"][m_voyage.shipPoint()];
    const std::string foe = lessonFoe.isString()
                                ? lessonFoe.asString()
                                : m_voyage.ocean()[isMonster ? "monster" : "raider"].asString();
    // A defeat that the tutorial plans meets the same foe, grown beyond the crew; otherwise it has its own
    // level.
    const bool planned = Tasks(m_command).awaitsDefeat(foe);
    const int level = planned ? Captain(m_command).level() + kOutclassingLevels : 0;
    const bool won = isMonster ? fightAtSea(m_command, flagship(m_command, boost),
                                            seaMonster(m_command.tables(), foe, level, planned))
                               : fightRaiders(m_command, foe, level, boost, planned);
    // A foe with a "kin" counts towards deeds as that kin, not under its own key.
    const Json::Value& kin = m_command.tables().record("sail_monster", foe)["kin"];
    if (won) reportDeed(m_command, Deed::SinkSeaMonster, kin.isString() ? kin.asString() : foe);
    if (!won) Tasks(m_command).noteDefeat(foe);
    return won;
}

// A win pays the silver and then one find: a treasure piece after a treasure fight, otherwise an
// item if the bag has room. A defeat costs up to half the prize, so a prize of 101 risks 50.
void Step::settleFight(int type, int silver) {
    Wallet wallet(m_command);
    if (!fight(type)) {
        const int lost = wallet.drain(Currency::Silver, silver / 2);
        m_voyage.total("loseCoin") += lost;
        // Gives up the event's experience that meet added; the plain step still counts.
        m_exp = kPlainStepExp;
        return merge(m_reply, object({{"win", kFightLost}, {"fightCoin", lost}}));
    }

    wallet.grant(Currency::Silver, silver);
    merge(m_reply, object({{"win", kFightWon}, {"fightCoin", silver}}));
    if (type != SAIL_EVENT_TREASURE_FIGHT) {
        if (const Json::Value item = findItem(); item["count"] != 0) m_reply["fightRewardLst"].append(item);
        return;
    }
    findTreasure();
    // The client only unpacks a completed set's reward after a boarding.
    if (m_reply.isMember("trReward") && !m_reply.isMember("selfList")) {
        m_command.push("itemList", m_reply["trReward"]["itemList"]);
    }
}

// Takes an amount that is already scaled. The captain and the ship in use each gain all of it.
void Step::earnExp(int amount) {
    Captain(m_command).gainExp(amount);
    m_voyage.total("earnExp") += amount;
    Json::Value ships;
    ships.append(Fleet(m_command).inUse()->gainExp(amount));
    m_command.push("updateShipList", ships);
}

void Step::passGate() {
    // Entered first, so that the reply describes the new ocean and the ship's point in it.
    m_voyage.enter(m_voyage.ocean()["next"].asString());
    merge(m_reply, object({{"gateOcean", m_voyage.oceanId()},
                           {"gatePoint", m_voyage.shipPoint()},
                           {"areaRec", m_voyage.areaRecord()}}));
}

/// Resumes the voyage in that ocean, or begins one there in place of any other.
void startNavigation(Command& command) {
    const std::string& oceanId = command.params().text("oceanID");
    Voyage voyage(command);
    require(voyage.hasReached(oceanId), "the ocean has not been reached");
    require(Fleet(command).inUse().has_value(), "no ship is in use");
    // A lesson is sailed on its own chart, even where another voyage was left in that ocean.
    const std::string lesson = dueLesson(command, oceanId);
    // With no lesson due, whatever chart the voyage has will do; with one due, only a voyage that
    // bears its key is resumed.
    const bool isCharted = lesson.empty() || std::as_const(command.state())["voyage"]["lesson"] == lesson;
    if (voyage.oceanId() != oceanId || !isCharted) {
        voyage.end();
        voyage.enter(oceanId);
        if (!lesson.empty()) chartLesson(command, lesson);
    }

    Json::Value& reply = command.reply();
    reply["areaRec"] = voyage.areaRecord();
    merge(reply["areaRec"], voyage.loot());
    if (command.params().integer("compass", 0, 1) == 0) return;
    // The compass is taken only when a treasure was revealed; an empty point leaves the bag as it
    // was.
    if (const std::string point = voyage.revealTreasure(); !point.empty()) {
        reply["useList"].append(Bag(command).take(kCompass).toJson());
        reply["hiddenEvent"] = object({{"key", point}, {"value", std::to_string(SAIL_EVENT_TREASURE)}});
    }
}

void navigation(Command& command) {
    const std::string oceanId = Voyage(command).oceanId();
    require(!oceanId.empty() && oceanId == command.params().text("oceanID"), "no voyage in that ocean");
    // Later parts of the step use the ship in use without checking: suffer asks it for a sailor
    // and earnExp gives it experience.
    require(Fleet(command).inUse().has_value(), "no ship is in use");
    Step(command).sailTo(command.params().text("point"));
}

void navigationBack(Command& command) {
    // Ends the voyage wherever the ship lies, without the FinishVoyage deed that sailTo reports on
    // arrival.
    Voyage(command).end();
    command.reply()["rewardLst"] = Json::arrayValue;
}

const Commands kCommands{
    {"startNavigation", startNavigation}, {"navigation", navigation}, {"navigationBack", navigationBack}};

}  // namespace
}  // namespace server
