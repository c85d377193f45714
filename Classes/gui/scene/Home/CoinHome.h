// One of the harbour's three currency counters: a box with an icon and a number.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

class CoinHome : public gui::Image {
public:
    CoinHome(gui::Root* root, gui::PictureSource box, std::string icon);
    bool init() override;

    /// With `animate` the old number flashes red before the new one shows.
    void setNum(int num, bool animate);
    void onChanged();
    void resume();

    bool onTouchEnded(engine::Touch* touch) override;

private:
    int m_num = 0;
    std::string m_iconFrame;
    FontText* m_numText = nullptr;
};
