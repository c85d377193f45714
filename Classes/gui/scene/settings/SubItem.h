// A button of the settings menu: its icon on a frame that shows whether it is chosen.
#pragma once

#include "tarsex/tarsex_gui/controls/Button.h"

class SubItem : public gui::Button {
public:
    explicit SubItem(gui::Root* root);

    void setIcon(const std::string& picture);
    void setClick(bool selected);
};
