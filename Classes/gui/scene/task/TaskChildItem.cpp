/*
 * Fills a tree row with a task's name and finish flag, on top of what TaskRow builds.
 */
#include "Classes/gui/scene/task/TaskChildItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/scene/task/TaskInfo.h"

namespace {

constexpr float kNameLeft = 60;
constexpr float kNameMargin = 8;
constexpr float kNameMarginY = 4;

}  // namespace

bool TaskChildItem::init() {
    if (!TaskRow::init()) return false;
    m_nameLbl = addText(this, "", "white_3", at(this, 0, 0.5f).offset(kNameLeft, 0).anchor(kLeft));
    return true;
}

void TaskChildItem::setItem(const std::string& taskID) {
    m_taskID = taskID;
    const Task* task = taskList().getTask(taskID);
    // An id missing from the list is still stored, but leaves name and flag unchanged.
    if (!task) return;
    m_nameLbl->setText(json::asString(taskConfig(taskID), "name"));
    // A row of 300 by 60 leaves 232 by 52 for the name.
    fitOnTwoLines(m_nameLbl, {getWidth() - kNameLeft - kNameMargin, getHeight() - 2 * kNameMarginY});
    setFinishFlag(task->queryBool("state"));
}
