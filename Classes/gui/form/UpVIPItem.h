// One line in the list of what a VIP level offers.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class UpVIPItem : public gui::Image {
public:
    UpVIPItem(gui::Root* root, std::string text);

    bool init() override;

private:
    std::string m_text;
};
