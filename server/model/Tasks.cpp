/*
 * Keeps the tasks a role holds as progress numbers by task id and moves them along as deeds are
 * reported. A report reaches `followDeed`, which counts it in the matching tasks and, when a level
 * was reached, hands out tasks that have fallen due. Progress is capped at the table's "needNum",
 * and completion is not stored but found by comparing the two. `finish` takes an id out of the
 * held map and marks it in "finishedTasks", which opens its successors; they are given only when
 * `giveDue` runs afterwards.
 */
#include "server/model/Tasks.h"

#include <algorithm>

#include "server/StoredNumbers.h"
#include "server/model/Bag.h"
#include "server/model/Ledger.h"
#include "server/model/Reward.h"

namespace server {
namespace {

constexpr std::string_view kTargetTypePrefix = "quest_type_";

Deed deedOf(const Json::Value& task) {
    return static_cast<Deed>(std::stoi(task["targetType"].asString().substr(kTargetTypePrefix.size())));
}

void followDeed(Command& command, const DeedReport& report) {
    Tasks tasks(command);
    tasks.count(report);
    // Giving comes after counting, so a task handed out here begins with its head start alone and
    // does not count this same report.
    if (report.deed == Deed::ReachLevel) tasks.giveDue();
}

const DeedListener kProgress{followDeed};

}  // namespace

bool Tasks::isComplete(const std::string& id) const {
    // The test for holding comes first because a lookup in `m_held` adds a missing id, which would
    // then pass as held.
    return holds(id) && m_held[id].asInt() >= config(id)["needNum"].asInt();
}

bool Tasks::awaits(Deed deed, const std::string& target) const {
    return stillNeeded(deed, target) > 0;
}

int Tasks::stillNeeded(Deed deed, const std::string& target) const {
    int most = 0;
    for (const std::string& id : held()) {
        // One deed advances every matching task at once, so the largest gap is enough: gaps of 6
        // and 2 need 6 more deeds, not 8.
        if (counts(id, deed, target))
            most = std::max(most, config(id)["needNum"].asInt() - m_held[id].asInt());
    }
    return most;
}

void Tasks::give(const std::string& id) {
    require(!holds(id), "the task " + id + " is already held");
    m_held[id] = std::min(headStart(id), config(id)["needNum"].asInt());
    raiseFlag(config(id)["arrivalFlag"]);
    if (const std::string gift = config(id)["arrivalGift"].asString(); !gift.empty()) {
        Reward reward;
        reward.addItem(gift, 1);
        m_command.push("itemList", grant(m_command, reward, WhenBagIsFull::LeaveItems).stacks);
    }
    m_command.push(SVREVT_TASK_ADDED, describe(id, "taskID"));
}

void Tasks::giveDue() {
    const Json::Value& table = m_command.tables().table("task");
    for (const std::string& id : table.getMemberNames()) {
        // The table also holds the bounties' rewards, which have no type.
        const Json::Value& task = table[id];
        if (task.get("type", TASK_BOUNTY).asInt() == TASK_BOUNTY || holds(id) || isFinished(id)) continue;
        if (!task["lostTo"].asString().empty()) continue;
        const bool isNext = !task.isMember("after") || isFinished(task["after"].asString());
        if (isNext && m_command.role().level() >= task["needLevel"].asInt()) give(id);
    }
}

void Tasks::finish(const std::string& id) {
    drop(id);
    m_command.state()["finishedTasks"][id] = true;
    // A task that is skipped has arrived as well.
    raiseFlag(config(id)["arrivalFlag"]);
    raiseFlag(config(id)["flag"]);
}

bool Tasks::awaitsDefeat(const std::string& foe) const {
    return !broughtByDefeat(foe).empty();
}

void Tasks::noteDefeat(const std::string& foe) {
    // The list is ready before the first task is given, so a task given here cannot bring its own
    // successor through the same defeat.
    for (const std::string& id : broughtByDefeat(foe)) give(id);
}

std::vector<std::string> Tasks::broughtByDefeat(const std::string& foe) const {
    std::vector<std::string> brought;
    // An empty foe would equal an empty "lostTo", which `giveDue` reads as no foe at all.
    if (foe.empty()) return brought;
    const Json::Value& table = m_command.tables().table("task");
    for (const std::string& id : table.getMemberNames()) {
        const Json::Value& task = table[id];
        // Unlike in `giveDue`, the task before must still be held, not finished.
        if (task["lostTo"] == foe && holds(task["after"].asString()) && !holds(id) && !isFinished(id))
            brought.push_back(id);
    }
    return brought;
}

void Tasks::raiseFlag(const Json::Value& flag) {
    if (flag.isString() && !flag.asString().empty())
        Ledger::lasting(m_command)["clientSet"][flag.asString()] = "1";
}

void Tasks::count(const DeedReport& report) {
    for (const std::string& id : held()) {
        if (!counts(id, report.deed, report.target)) continue;
        // Adding in 64 bits keeps a large count from overflowing before the cap: 3 done plus 4
        // with a goal of 5 stores 5.
        m_held[id] = saturated(std::min<std::int64_t>(std::int64_t{m_held[id].asInt()} + report.count,
                                                      config(id)["needNum"].asInt()));
        m_command.push(SVREVT_TASK_PROGRESS, describe(id, "taskID"));
    }
}

Json::Value Tasks::toJson() const {
    Json::Value list(Json::arrayValue);
    for (const std::string& id : held()) list.append(describe(id, "resID"));
    return list;
}

const Json::Value& Tasks::config(const std::string& id) const {
    return m_command.tables().record("task", id);
}

bool Tasks::isFinished(const std::string& id) const {
    return m_command.state()["finishedTasks"].isMember(id);
}

bool Tasks::counts(const std::string& id, Deed deed, const std::string& target) const {
    const std::string wanted = config(id)["targetId"].asString();
    return !isComplete(id) && deedOf(config(id)) == deed && (wanted.empty() || wanted == target);
}

/// A player who has run ahead of a task need not do the same thing again.
int Tasks::headStart(const std::string& id) const {
    const std::string target = config(id)["targetId"].asString();
    switch (deedOf(config(id))) {
        // The mission record only tells whether the target is there, so this head start is 1 at
        // most, whatever "needNum" asks.
        case Deed::WinMission: return Ledger::lasting(m_command)["mission"].isMember(target) ? 1 : 0;
        case Deed::CollectItem: return Bag::holding(m_command, target).count(target);
        default: return 0;
    }
}

Json::Value Tasks::describe(const std::string& id, const char* idKey) const {
    return object({{idKey, id}, {"state", isComplete(id) ? 1 : 0}, {"process", m_held[id]}});
}

}  // namespace server
