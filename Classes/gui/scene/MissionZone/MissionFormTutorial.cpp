// The mission list in the tutorial: it points at the current mission until the lesson's task is complete,
// and then sends the player home.
#include "Classes/entity/TaskList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/MissionItem.h"
#include "Classes/gui/scene/MissionZone/Stages.h"
#include "Classes/gui/widget/Finger.h"

namespace {

// The first two lessons lead by an overlay; the third leaves the player free and only shows a hand.
constexpr int kStepsOpenOverlay[] = {53, 109};
constexpr int kStepsUnderOverlay[] = {54, 110};
constexpr int kStepShowFinger = 150;
constexpr int kStepFollowFinger = 151;
constexpr int kStepsGoHome[] = {55, 111, 152};

constexpr const char* kOverlayTasks[] = {"quest_yd_03", "quest_yd_04", "quest_yd_07", "quest_yd_09",
                                         "quest_yd_13"};
constexpr const char* kFingerTasks[] = {"quest_yd_07", "quest_yd_09"};

constexpr int kFingerTag = 150;
constexpr int kFingerZ = 999;

bool isAnyComplete(std::span<const char* const> tasks) {
    return std::ranges::any_of(tasks,
                               [](const char* id) { return thePlayer().m_taskList->getIsTaskCompelte(id); });
}

bool isInTopRow(int index, int columns) {
    return index / columns % 2 == 0;
}

bool isCurrentMissionInTopRow(int columns) {
    return isInTopRow(missionZone().m_currentIndex, columns);
}

}  // namespace

void MissionForm::onNewbieTask() {
    if (tutorial::isAt(kStepsOpenOverlay)) {
        pointAtCurrentMission();
        tutorial::advance();
    } else if (tutorial::isAt(kStepsUnderOverlay)) {
        m_guide.close();
        if (!isAnyComplete(kOverlayTasks)) return pointAtCurrentMission();
        tutorial::advance();
    } else if (tutorial::isAt(kStepShowFinger)) {
        if (!missionZone().m_targetMissionID.empty()) return;
        placeFinger();
        tutorial::advance();
    } else if (tutorial::isAt(kStepFollowFinger)) {
        if (!isAnyComplete(kFingerTasks)) return placeFinger();
        tutorial::advance();
    }
    if (tutorial::isAt(kStepsGoHome)) desktop().popToRoot();
}

// A hand shows the lesson's mission until it is won, and the win sends the player home, where the task list
// gives the reward. The merchant's lesson shows its own hand, and goes home by its steps; won by the way of
// the task list's Go, which passes its steps by, it goes home from the win all the same, rather than leaving
// the player on the list with nothing to show the way on.
void MissionForm::guideToLessonMission(bool afterBattle) {
    const char* task = lessonMissionTask();
    if (!task) return;
    const bool won = thePlayer().m_taskList->getIsTaskCompelte(task);
    if (won && afterBattle) return desktop().popToRoot();
    if (won || std::ranges::any_of(kFingerTasks, [task](std::string_view own) { return own == task; }))
        return;
    placeFingerOn(json::asString(tables().task(), task, "targetId"));
}

void MissionForm::placeFingerOn(const std::string& mission) {
    removeChildByTag(kFingerTag);
    for (int index = 0; MissionItem* row = rowAt(index); ++index) {
        if (row->missionID() != mission) continue;
        showPageOf(index);
        auto* finger = add<gui::Finger>(this, unplaced().z(kFingerZ),
                                        isInTopRow(index, kColumns) ? gui::FINGER_BOTTOM : gui::FINGER_TOP);
        finger->setTag(kFingerTag);
        finger->setFingerPosition(this, row->backBtn());
        return;
    }
}

MissionItem* MissionForm::turnToCurrentMission() {
    showPageOf(missionZone().m_currentIndex);
    return rowAt(missionZone().m_currentIndex);
}

void MissionForm::pointAtCurrentMission() {
    if (MissionItem* row = turnToCurrentMission()) {
        m_guide.point(row->backBtn(), isCurrentMissionInTopRow(kColumns) ? POINT_BOTTOM : POINT_TOP);
    }
}

void MissionForm::placeFinger() {
    MissionItem* row = turnToCurrentMission();
    removeChildByTag(kFingerTag);
    if (!row || !missionZone().m_targetMissionID.empty()) return;

    auto* finger =
        add<gui::Finger>(this, unplaced().z(kFingerZ),
                         isCurrentMissionInTopRow(kColumns) ? gui::FINGER_BOTTOM : gui::FINGER_TOP);
    finger->setTag(kFingerTag);
    finger->setFingerPosition(this, row->backBtn());
}
