/*
 * Gathers the lookups and checks that the task screens share. The lookups read the config table by
 * task id, while the require functions show a tip themselves before returning false, so callers
 * can simply stop.
 */
#include "Classes/gui/scene/task/TaskInfo.h"

#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_utils/VekCString.h"

namespace {

constexpr std::string_view kGoalPrefix = "quest_type_";

}  // namespace

TaskList& taskList() {
    return *thePlayer().m_taskList;
}

const Json::Value& taskConfig(const std::string& taskID) {
    return json::at(tables().task(), taskID);
}

int taskType(const std::string& taskID) {
    return json::asInt(taskConfig(taskID), "type");
}

int taskGoal(const std::string& taskID) {
    const std::string type = json::asString(taskConfig(taskID), "targetType");
    // "quest_type_12" gives 12; a type without the prefix gives 0.
    return type.starts_with(kGoalPrefix) ? vek::VekCString::string2Int(type.c_str() + kGoalPrefix.size()) : 0;
}

std::string progressText(const std::string& taskID, int progress) {
    return " (" + std::to_string(progress) + "/" +
           std::to_string(json::asInt(taskConfig(taskID), "needNum")) + ")";
}

BountyReward bountyReward(const std::string& taskID) {
    const int quality = json::asInt(taskConfig(taskID), "level");
    // Looked up by the player's present level, then by quality, so a level change can change what
    // the same bounty pays.
    const Json::Value& amounts = json::at(tables().task(), thePlayer().level(), quality);
    return {json::asString(amounts, 0), json::asString(amounts, 1)};
}

bool requireRoomForReward(const std::string& taskID) {
    const Json::Value& task = taskConfig(taskID);
    // A non-zero count takes one cell whatever its size: 5 and 0 need one cell, 5 and 2 need two.
    const int cells = (json::asInt(task, "itemNum1") != 0) + (json::asInt(task, "itemNum2") != 0);
    if (thePlayer().m_warehouse->getFreeCellCount() >= cells) return true;
    gui::showTipID("quest02");
    return false;
}

bool requireBountyLeft() {
    if (thePlayer().queryInt("rtComplete") >= 1) return true;
    gui::showTipID("quest09");
    return false;
}
