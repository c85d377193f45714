// The header of a group of tasks.
#pragma once

#include "Classes/gui/scene/task/TaskRow.h"

class TaskParentItem : public TaskRow {
public:
    TaskParentItem(gui::Root* root, std::string titlePicture);

    bool init() override;

    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    /// An empty group has no mark.
    void showFinishMark(bool shown) { m_finishMark->setVisible(shown); }

private:
    std::string m_titlePicture;
    Widget* m_arrow = nullptr;
    bool m_expanded = false;
};
