// Takes the player to the place where a task is done.
#pragma once

#include <string>

/// The numbers of the "targetType"s that a go button knows; see taskGoal().
enum TaskGoal : int {
    GOAL_WIN_MISSION = 1,
    GOAL_DEFEAT_MONSTER = 2,
    GOAL_COLLECT_ITEM = 3,
    GOAL_SAIL_LEAGUES = 9,
    GOAL_FINISH_VOYAGE = 10,
    GOAL_BIND_ACCOUNT = 12,
    GOAL_MONEY_CAT = 13,
    GOAL_SINK_MONSTER = 14,
    GOAL_ARENA = 15,
    GOAL_CULTIVATE = 17,
    GOAL_TRAINING = 18,
    GOAL_SHIP_TRAINING = 19,
    GOAL_BOUNTIES = 20,
    GOAL_OTHER_MISSION = 22,
};

enum class WorldMap { KeepIfShown, AlwaysNew };

/// Opens the task's screen or form. Closing the form with the go button is up to the caller.
void goToTask(const std::string& taskID, WorldMap worldMap);

/// Whether the task list, and whether a slot of the bounty board, offers to go to this task.
bool hasGoButtonInList(const std::string& taskID);
bool hasGoButtonOnBoard(const std::string& taskID);
