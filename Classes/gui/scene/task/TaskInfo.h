// What the task list and the bounty board both need to know of a task.
#pragma once

#include <string>

#include "Classes/entity/TaskList.h"

/// The "type" of a task, which is also the index of its group in the task list.
enum TASK_TYPE : int { TASK_TYPE_STORY = 0, TASK_TYPE_BRANCH = 1, TASK_TYPE_BOUNTY = 2, TASK_TYPE_COUNT };

struct BountyReward {
    std::string exp;
    std::string prestige;
};

TaskList& taskList();

/// The entry of the task table; null for an unknown id.
const Json::Value& taskConfig(const std::string& taskID);
int taskType(const std::string& taskID);
/// The number in the task's "targetType"; 0 when it has none.
int taskGoal(const std::string& taskID);

/// "(3/10)"
std::string progressText(const std::string& taskID, int progress);

/// What the bounty pays a player of the present level.
BountyReward bountyReward(const std::string& taskID);

/// Whether the bag takes the task's items. If not, the player is told so.
bool requireRoomForReward(const std::string& taskID);
/// Whether the player may complete another bounty today. If not, the player is told so.
bool requireBountyLeft();
