// A row of the task tree, with a mark at its left that tells whether a reward is waiting.
#pragma once

#include "tarsex/tarsex_gui/controls/Button.h"

class TaskRow : public gui::Button {
public:
    TaskRow(gui::Root* root, const std::string& picture);

    bool init() override;

    void setFinishFlag(bool finished);

protected:
    Widget* m_finishMark = nullptr;
};
