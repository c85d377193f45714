/*
 * Keeps one record per lifted widget, and uses those records to undo the lifting.
 */
#include "Classes/gui/scene/friends/RobAnimateForm.h"

void RobAnimateForm::addDragNode(gui::Widget* widget) {
    m_dragNodes.emplace_back(widget).onDragToNode(this, 0);
}

void RobAnimateForm::onDelete() {
    for (DragNode& node : m_dragNodes) node.onDragToOrgin();
    m_dragNodes.clear();
}
