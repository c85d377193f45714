/*
 * Keeps a role's voyage in two places: the current ocean in the lasting ledger, and the ship's
 * point, events, buffs and takings in the command's "voyage" state. `enter` lays out the chart,
 * `canSailTo` tests a step, and `moveTo` makes it and returns the event met there. `moveTo` tests
 * nothing itself, so that check is the caller's. A buried treasure is an ordinary event whose
 * point is also noted in "buried", which hides it from `areaRecord`.
 */
#include "server/model/Voyage.h"

#include <utility>

#include "server/StoredNumbers.h"
#include "server/model/Ledger.h"
#include "server/model/Tasks.h"

namespace server {
namespace {

constexpr int kBuffSteps = 6;

// Writes the row counted from 0, then the column counted from 1 in two digits: row 4, column 0
// gives "401". `neighboursOf` reads one digit as the row, so rows must stay below 10.
std::string pointId(int row, int column) {
    return std::to_string(row) + (column + 1 < 10 ? "0" : "") + std::to_string(column + 1);
}

/// Even columns stand half a cell higher than odd ones.
std::vector<std::string> neighboursOf(const std::string& point, const Json::Value& ocean) {
    const int row = point[0] - '0';
    const int column = std::stoi(point.substr(1)) - 1;
    // From "401" (row 4, column 0) the slant is 1, so the next column offers "402" and "502". From
    // "402" it is -1, and the column before offers "401" and "301".
    const int slant = column % 2 == 0 ? 1 : -1;
    const std::pair<int, int> steps[] = {{-1, 0}, {1, 0}, {-1, slant}, {1, slant}, {0, 1}, {0, -1}};

    std::vector<std::string> near;
    for (const auto& [dx, dy] : steps) {
        const int x = column + dx;
        const int y = row + dy;
        if (x >= 0 && x < ocean["xNum"].asInt() && y >= 0 && y < ocean["yNum"].asInt())
            near.push_back(pointId(y, x));
    }
    return near;
}

}  // namespace

std::string Voyage::oceanId() const {
    return Ledger::lasting(m_command)["lastOcean"].asString();
}

bool Voyage::hasReached(const std::string& oceanId) const {
    return contains(Ledger::lasting(m_command)["bestOcean"], oceanId);
}

void Voyage::enter(const std::string& oceanId) {
    Ledger::lasting(m_command)["lastOcean"] = oceanId;
    Json::Value& events = m_state["events"] = Json::objectValue;
    m_state["beenPoint"] = Json::arrayValue;
    // Comes after the ocean is set, because `ocean` looks the chart up by it, and before events
    // are drawn, because `openWater` leaves out the ship's point.
    moveTo(ocean()["start"].asString());
    for (const Json::Value& island : ocean()["islands"]) events[island.asString()] = SAIL_EVENT_ISLAND;

    const Json::Value& table = m_command.tables().table("sail_event");
    for (const std::string& key : table.getMemberNames()) {
        const int event = std::stoi(key);
        if (event == SAIL_EVENT_TELEPORT && !hasReached(ocean()["next"].asString())) continue;
        for (int i = 0; i < table[key]["charted"].asInt(); ++i) {
            const std::string point = randomOpenWater();
            // Entered before the next draw, so that `openWater` cannot offer the same point twice.
            events[point] = event;
            if (event == SAIL_EVENT_TREASURE) m_state["buried"] = point;
        }
    }
}

void Voyage::end() {
    Ledger::lasting(m_command)["lastOcean"] = "";
    m_state = Json::objectValue;
}

std::vector<std::string> Voyage::openWater() const {
    const Json::Value& chart = ocean();
    std::vector<std::string> points;
    for (int row = 0; row < chart["yNum"].asInt(); ++row) {
        for (int column = 0; column < chart["xNum"].asInt(); ++column) {
            const std::string point = pointId(row, column);
            const bool isKept = point == shipPoint() || chart["end"] == point || chart["lair"] == point;
            if (!isKept && !m_state["events"].isMember(point)) points.push_back(point);
        }
    }
    return points;
}

std::string Voyage::randomOpenWater() {
    return m_command.random().pick(openWater());
}

bool Voyage::canSailTo(const std::string& point) const {
    if (contains(ocean()["islands"], point)) return false;
    for (const std::string& near : neighboursOf(shipPoint(), ocean())) {
        if (near == point) return true;
    }
    return false;
}

int Voyage::moveTo(const std::string& point) {
    m_state["nowPoint"] = point;
    if (!contains(m_state["beenPoint"], point)) m_state["beenPoint"].append(point);
    if (m_state["buried"] == point) m_state["buried"] = "";

    Json::Value event;
    // Without an event here `event` stays null, which reads as 0, `kNoEvent`. Raiders outrank the
    // chart's own event, which is removed all the same.
    m_state["events"].removeMember(point, &event);
    const Json::Value raiders = taskRaiders();
    return raiders["key"] == point ? SAIL_EVENT_KELTRA : event.asInt();
}

Json::Value Voyage::taskRaiders() const {
    if (!Tasks(m_command).awaits(Deed::SinkSeaMonster, ocean()["raider"].asString())) return {};
    return object({{"key", ocean()["lair"]}, {"value", std::to_string(SAIL_EVENT_KELTRA)}});
}

std::string Voyage::revealTreasure() {
    // Clears only the note: the event itself is on the chart already, and `areaRecord` shows it
    // once "buried" no longer names its point.
    return std::exchange(m_state["buried"], "").asString();
}

void Voyage::addBuff(SAIL_BUFF_TYPE type, int percent) {
    // A second buff of the same type replaces the first and starts its steps again; the
    // percentages do not add up.
    m_state["buffs"][std::to_string(type)] =
        object({{"type", type}, {"value", percent}, {"steps", kBuffSteps}});
}

int Voyage::buffPercent(SAIL_BUFF_TYPE type) const {
    // Looked up through a const view, so that asking for an absent buff adds no entry and gives 0.
    return std::as_const(m_state)["buffs"][std::to_string(type)]["value"].asInt();
}

void Voyage::ageBuffs() {
    Json::Value& buffs = m_state["buffs"];
    // The names are a copy, so buffs can be removed inside the loop. One added with 6 steps goes
    // at the sixth call.
    for (const std::string& type : buffs.getMemberNames()) {
        if ((Field<int>(buffs[type]["steps"]) -= 1) <= 0) buffs.removeMember(type);
    }
}

Json::Value Voyage::buffList() const {
    Json::Value list(Json::arrayValue);
    for (const Json::Value& buff : m_state["buffs"]) list.append(buff);
    return list;
}

void Voyage::notePiece(const std::string& setId, const std::string& pieceId) {
    Json::Value& piece = m_state["pieces"][pieceId];
    piece = object({{"setID", setId},
                    {"resID", pieceId},
                    {"count", saturated(piece["count"].asInt() + std::int64_t{1})}});
}

Json::Value Voyage::areaRecord() const {
    Json::Value record = object({{"nowPoint", shipPoint()},
                                 {"endPoint", ocean()["end"]},
                                 {"beenPoint", m_state["beenPoint"]},
                                 {"buffLst", buffList()},
                                 {"taskKeltra", taskRaiders()}});
    merge(record, m_state["totals"]);

    int treasures = 0;
    for (const std::string& point : m_state["events"].getMemberNames()) {
        const int event = m_state["events"][point].asInt();
        if (event == SAIL_EVENT_TREASURE || event == SAIL_EVENT_TREASURE_FIGHT) ++treasures;
        // The buried treasure is in the count above, but its point is not told.
        if (m_state["buried"] != point) record["showEvent"][point] = std::to_string(event);
    }
    record["treasureCount"] = treasures;
    return record;
}

Json::Value Voyage::loot() const {
    Json::Value pieces(Json::arrayValue);
    for (const Json::Value& piece : m_state["pieces"]) pieces.append(piece);
    return object({{"itemMap", m_state["itemMap"]}, {"treasureMap", pieces}});
}

}  // namespace server
