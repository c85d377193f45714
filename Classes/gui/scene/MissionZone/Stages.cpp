/*
 * Answers questions about stages, power, bag and lessons straight from the player and the tables
 * on each call, so nothing here can go stale.
 */
#include "Classes/gui/scene/MissionZone/Stages.h"

#include "Classes/GlobalData.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr int kCellsForLoot = 2;
constexpr const char* kLessonMissionTasks[] = {"quest_yd_09", "quest_yd_13", "quest_yd_14"};

}  // namespace

MissionZone& missionZone() {
    return *thePlayer().m_missionZone;
}

std::string stageName(int stage) {
    return json::asString(tables().mission(), stage, "stageName");
}

FontStyleMap stepToStage(int stage) {
    // Needs a stage of 1 or more, as it also reads the row before it.
    return {{"*tag1*", {stageName(stage - 1), "green_1"}}, {"*tag2*", {stageName(stage), "green_1"}}};
}

bool hasPowerForMission() {
    return thePlayer().getPower() >= GlobalData::instance()->missionPowerCost;
}

bool isBagNearlyFull() {
    // One free cell counts as nearly full, two do not.
    return thePlayer().m_warehouse->getFreeCellCount() < kCellsForLoot;
}

const char* lessonMissionTask() {
    for (const char* task : kLessonMissionTasks) {
        if (thePlayer().m_taskList->getTask(task)) return task;
    }
    return nullptr;
}
