// The player's tasks in display order, the bounty requests and the tutorial's progress.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/entity/Task.h"

/// Completed tasks first, then by the task table's order.
struct TaskListSorter {
    bool operator()(const Task& a, const Task& b) const;
};

class TaskList : public BaseObject {
public:
    /// The task table's "type" of a bounty task.
    static constexpr int kBountyType = 2;

    explicit TaskList(const Json::Value& taskList);

    Task* getTask(const std::string& id) const;
    /// 0 for a task that the list or the task table lacks.
    int getTaskProcess(const std::string& id) const;
    /// False for a task that the list or the task table lacks.
    bool getIsTaskCompelte(const std::string& id) const;
    int getTaskCompelteCount() const;
    /// The id of the running bounty task, or an empty text.
    std::string isHaveRewardTask() const;
    void initTaskOrder();

    /// The tutorial step that the server keeps between logins; see also m_guideStep.
    int getClientSetNewbieStep() const;
    void setClientSetNewbieStep(int step);

    void sendCompleteTask(const std::string& taskID);
    /// Completes the running bounty task at once.
    void quickComplete();
    void acceptRewardTask(const std::string& taskNum);
    void sendGiveUpTask();
    /// Type 0 fetches the bounty board, type 1 refreshes it.
    void requestRewardList(int type);
    /// Buys `count` more bounty completions.
    void addRewardTaskTime(int count);

    std::vector<std::unique_ptr<Task>> m_tasks;
    Json::Value m_lastTaskEvents;  ///< The last pushed event array, whole; the task tips read it.
    bool m_noTaskEventYet = true;  ///< False while m_lastTaskEvents waits to be shown as tips.
    int m_guideStep = 0;           ///< The tutorial step that screens hand on; never sent.

private:
    void onTasksCB(const Json::Value& pushed);
    void sendCompleteTaskCB(const Json::Value& reply);
    void onAcceptRewardTask(const Json::Value& reply);
    void sendGiveUpTaskCB(const Json::Value& reply);
    void onRequestRewardList(const Json::Value& reply);
    void onAddRewardTaskTime(const Json::Value& reply);

    void addPushedTask(const Json::Value& event);
    void removeTask(const std::string& id);
    void sortTasks();
};
