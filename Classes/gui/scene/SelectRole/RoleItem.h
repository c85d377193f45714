// One of the four portraits that a new role can have.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class RoleItem : public gui::Image {
public:
    /// `index` is from 0 to 3.
    RoleItem(gui::Root* root, int index);

    int getIndex() const { return m_index; }
    void setClick(bool selected);

private:
    int m_index;
};
