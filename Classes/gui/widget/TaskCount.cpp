#include "Classes/gui/widget/TaskCount.h"

#include "Classes/entity/TaskList.h"
#include "Classes/gui/Screen.h"

namespace gui {

TaskCount::TaskCount(Root* root, const std::string& picture) : Button(root, utils::getPicture(picture)) {}

bool TaskCount::init() {
    Button::init();
    m_countLbl = addText(this, "", "white_3", centreOf(this).exact());
    updateCount();
    listen(GBE_TASKS_UPDATED, &TaskCount::updateCount);
    return true;
}

// The badge counts what can be claimed, as the task list's "Ready" does, and is gone while nothing can.
void TaskCount::updateCount() {
    const int ready = thePlayer().m_taskList->getTaskCompelteCount();
    m_countLbl->setText(std::to_string(ready));
    setVisible(ready > 0);
}

}  // namespace gui
