/*
 * Gives a tree row its mark, which init() creates and setFinishFlag() later gives another picture,
 * so the flag can be set only after init().
 */
#include "Classes/gui/scene/task/TaskRow.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kMarkLeft = 30;

}  // namespace

TaskRow::TaskRow(gui::Root* root, const std::string& picture) : Button(root, utils::getPicture(picture)) {}

bool TaskRow::init() {
    if (!Button::init()) return false;
    m_finishMark = addImage(this, "quest_tanhao.png", at(this, 0, 0.5f).offset(kMarkLeft, 0).anchor(kLeft));
    return true;
}

void TaskRow::setFinishFlag(bool finished) {
    m_finishMark->setPicture(finished ? "quest_wenhao.png" : "quest_tanhao.png");
}
