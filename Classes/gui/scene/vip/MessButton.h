// A button that carries one text, such as the id of the gift bag that it buys.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Button.h"

class MessButton : public gui::Button {
public:
    MessButton(gui::Root* root, const std::string& picture);

    std::string m_message;
};
