// The tasks that a role holds. They follow the reported deeds by themselves and push their progress.
#pragma once

#include "server/model/Deeds.h"

namespace server {

/// How far above the captain the foes of a defeat that the tutorial plans have grown.
constexpr int kOutclassingLevels = 15;

/// "type" in the task table.
enum TaskType { TASK_STORY = 0, TASK_BRANCH = 1, TASK_BOUNTY = 2 };

class Tasks {
public:
    explicit Tasks(Command& command) : m_command(command), m_held(command.state()["tasks"]) {}

    std::vector<std::string> held() const { return m_held.getMemberNames(); }
    bool holds(const std::string& id) const { return m_held.isMember(id); }

    /// Whether the task is held and its goal reached.
    bool isComplete(const std::string& id) const;

    /// Whether an unfinished task would count this deed.
    bool awaits(Deed deed, const std::string& target) const;

    /// How many more of this deed the unfinished tasks would count.
    int stillNeeded(Deed deed, const std::string& target) const;

    /// Adds a task that is not yet held.
    void give(const std::string& id);

    /// Gives every story and branch task whose "after" is finished and whose "needLevel" is reached, except
    /// those that a defeat brings.
    void giveDue();

    /// Whether losing to this mission or sea foe would bring a task ("lostTo"): the tutorial plans that
    /// defeat.
    bool awaitsDefeat(const std::string& foe) const;
    /// Gives the tasks that losing to this foe brings.
    void noteDefeat(const std::string& foe);

    /// Removes the task without a trace.
    void drop(const std::string& id) { m_held.removeMember(id); }

    /// Removes the task for good, so that `giveDue` goes on with its successors. Paying the reward is up to
    /// the rule.
    void finish(const std::string& id);

    void count(const DeedReport& report);

    /// "taskList"
    Json::Value toJson() const;

private:
    const Json::Value& config(const std::string& id) const;
    bool isFinished(const std::string& id) const;
    bool counts(const std::string& id, Deed deed, const std::string& target) const;
    int headStart(const std::string& id) const;
    /// Stores a client setting that the task's "flag" or "arrivalFlag" names, as the client sets it.
    void raiseFlag(const Json::Value& flag);
    std::vector<std::string> broughtByDefeat(const std::string& foe) const;
    Json::Value describe(const std::string& id, const char* idKey) const;

    Command& m_command;
    /// Progress by task id.
    Json::Value& m_held;
};

}  // namespace server
