// The voyage that a role is on: the chart of its ocean, the ship's place and buffs, and what it has brought.
#pragma once

#include <string>
#include <vector>

#include "protocol/SailCodes.h"
#include "server/Command.h"
#include "server/model/Document.h"

namespace server {

class Voyage {
public:
    /// Keys of sail_event: nothing, and the question mark behind which an event waits to be rolled.
    static constexpr int kNoEvent = 0;
    static constexpr int kMystery = 21;

    explicit Voyage(Command& command) : m_command(command), m_state(command.state()["voyage"]) {}

    /// Empty in port.
    std::string oceanId() const;
    const Json::Value& ocean() const { return m_command.tables().record("ocean_picture", oceanId()); }
    bool hasReached(const std::string& oceanId) const;

    /// Lays out a new chart with the ship at its start. What the voyage has brought so far is kept.
    void enter(const std::string& oceanId);
    void end();

    std::string shipPoint() const { return m_state["nowPoint"].asString(); }
    /// Whether `point` is one of the chart's, as "401" is row 4's first.
    bool isOnChart(const std::string& point) const;
    bool canSailTo(const std::string& point) const;
    /// Puts the ship there and takes the event that has waited for it off the chart.
    int moveTo(const std::string& point);
    /// A point without an event.
    std::string randomOpenWater();
    /// Where a task's raiders wait, as "taskKeltra"; null without such a task.
    Json::Value taskRaiders() const;

    /// Puts the buried treasure on the chart and returns its point; empty when it is there already or gone.
    std::string revealTreasure();

    void addBuff(SAIL_BUFF_TYPE type, int percent);
    int buffPercent(SAIL_BUFF_TYPE type) const;
    void ageBuffs();
    Json::Value buffList() const;

    /// "earnCoin", "earnMoney", "earnExp" or "loseCoin".
    Field<int> total(const char* key) { return Field<int>(m_state["totals"][key]); }
    void noteItem(const std::string& resId) { Field<int>(m_state["itemMap"][resId]) += 1; }
    void notePiece(const std::string& setId, const std::string& pieceId);

    /// "areaRec" without the loot, which a client that passes a gate has already.
    Json::Value areaRecord() const;
    /// Its "itemMap" and "treasureMap".
    Json::Value loot() const;

private:
    std::vector<std::string> openWater() const;

    Command& m_command;
    Json::Value& m_state;
};

}  // namespace server
