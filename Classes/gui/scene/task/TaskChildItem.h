// One task in the task tree.
#pragma once

#include "Classes/gui/scene/task/TaskRow.h"

class FontText;

class TaskChildItem : public TaskRow {
public:
    explicit TaskChildItem(gui::Root* root) : TaskRow(root, "quest_weixuanzhong.png") {}

    bool init() override;

    // Call after init, which creates the name label.
    void setItem(const std::string& taskID);
    const std::string& taskID() const { return m_taskID; }
    // Swaps the background picture alone; the row does not remember whether it is selected.
    void setClick(bool selected) { setPicture(selected ? "quest_xuanzhong.png" : "quest_weixuanzhong.png"); }

private:
    std::string m_taskID;
    FontText* m_nameLbl = nullptr;
};
