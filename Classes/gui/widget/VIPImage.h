// The badge of a VIP level. Screens hide it for level 0.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class VIPImage : public gui::Image {
public:
    explicit VIPImage(gui::Root* root);

    /// A level without a badge leaves the picture as it is.
    void setItem(int level);
    int getLevel() const { return m_level; }

    /// Shows a player's badge, or hides for a player who has none.
    void showLevel(int level);

private:
    int m_level = 1;
};
