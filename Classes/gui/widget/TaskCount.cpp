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

void TaskCount::updateCount() {
    m_countLbl->setText(std::to_string(thePlayer().m_taskList->m_tasks.size()));
}

}  // namespace gui
