/*
 * Opens the screen that belongs to a task's goal and decides where a go button is offered for it.
 * goToTask() picks by the number from taskGoal(), and goals without a case of their own end at the
 * mission form. The two button checks do not consult that switch, so a goal that gets a new case
 * shows no button until it is also named in the shared list or in one of the checks.
 */
#include "Classes/gui/scene/task/TaskNavigation.h"

#include "Classes/entity/MissionZone.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/task/TaskInfo.h"

namespace {

// These goals have a button both in the list and on the board. A goal that only one of them offers
// is named in that one's check instead.
constexpr int kGoalsWithGoEverywhere[] = {
    GOAL_WIN_MISSION, GOAL_DEFEAT_MONSTER, GOAL_COLLECT_ITEM, GOAL_FINISH_VOYAGE, GOAL_BIND_ACCOUNT,
    GOAL_MONEY_CAT,   GOAL_ARENA,          GOAL_CULTIVATE,    GOAL_TRAINING,      GOAL_SHIP_TRAINING};

bool hasGoEverywhere(int goal) {
    return std::ranges::count(kGoalsWithGoEverywhere, goal) > 0;
}

void goToSea(const std::string& areaID) {
    desktop().popToRoot();
    UIFactory::showSailScene(areaID);
}

// The train form opens over the teammate form, for the first teammate; with an empty team only the
// teammate form shows.
void goToCultivation() {
    ui().showTeammateInfoForm();
    const auto& teammates = thePlayer().currentTeam().teammates();
    if (!teammates.empty()) ui().showTrainForm(teammates.front()->queryStr("pID"));
}

// The map is built anew for AlwaysNew only. The mission form comes after the map, so that it
// stands on the map's screen.
void goToMission(const std::string& taskID, const std::string& missionID, WorldMap worldMap) {
    thePlayer().m_missionZone->m_guideTaskID = taskID;
    UIFactory::showWorldSceneFromHarbour(worldMap == WorldMap::AlwaysNew);
    ui().showMissionForm(missionID, true);
}

}  // namespace

void goToTask(const std::string& taskID, WorldMap worldMap) {
    // The same field serves as the sea area for goToSea() and as the mission's id for
    // goToMission().
    const std::string areaID = json::asString(taskConfig(taskID), "areaId");
    switch (taskGoal(taskID)) {
        case GOAL_SAIL_LEAGUES:
        case GOAL_FINISH_VOYAGE:
        case GOAL_SINK_MONSTER: goToSea(areaID); break;
        case GOAL_BIND_ACCOUNT: ui().showSystemSetForm(); break;
        case GOAL_MONEY_CAT: ui().showMoneyCatForm(); break;
        case GOAL_ARENA: ui().showArenaFightForm(); break;
        case GOAL_CULTIVATE: goToCultivation(); break;
        case GOAL_TRAINING: ui().showTrainingForm(); break;
        case GOAL_SHIP_TRAINING: ui().showShipTrainingForm(); break;
        // Goals 1, 2, 3 and 22 come here, and so does 0, the goal of a task without a target.
        default: goToMission(taskID, areaID, worldMap);
    }
}

bool hasGoButtonInList(const std::string& taskID) {
    // This name rules the button out whatever the goal is; the board makes no such check.
    if (json::asString(taskConfig(taskID), "name") == tr("taskType01")) return false;
    const int goal = taskGoal(taskID);
    return hasGoEverywhere(goal) || goal == GOAL_OTHER_MISSION;
}

bool hasGoButtonOnBoard(const std::string& taskID) {
    const int goal = taskGoal(taskID);
    return hasGoEverywhere(goal) || goal == GOAL_SAIL_LEAGUES || goal == GOAL_SINK_MONSTER;
}
