/*
 * Builds a group's header from a TaskRow, with the title in the middle and an arrow that
 * setExpanded() turns.
 */
#include "Classes/gui/scene/task/TaskParentItem.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kArrowMargin = 10;
constexpr float kFoldedAngle = -90;

}  // namespace

TaskParentItem::TaskParentItem(gui::Root* root, std::string titlePicture)
    : TaskRow(root, "quest_weijihuo.png"), m_titlePicture(std::move(titlePicture)) {}

bool TaskParentItem::init() {
    // The base makes the mark that showFinishMark() hides below, so it has to run first.
    if (!TaskRow::init()) return false;
    m_arrow = addImage(this, "quest_zhankaijiantou.png");
    // An arrow 20 wide is placed 10 + 10 = 20 in from the right edge.
    place(m_arrow, at(this, 1, 0.5f).offset(-m_arrow->getWidth() / 2 - kArrowMargin, 0));
    addImage(this, m_titlePicture, centreOf(this));
    setExpanded(false);
    showFinishMark(false);
    return true;
}

void TaskParentItem::setExpanded(bool expanded) {
    m_expanded = expanded;
    m_arrow->setRotation(expanded ? 0 : kFoldedAngle);
}
