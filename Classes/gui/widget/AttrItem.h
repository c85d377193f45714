// A row with an attribute's icon, name and value, all fixed when it is made.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class AttrItem : public gui::Image {
public:
    AttrItem(gui::Root* root, const std::string& background, std::string icon, std::string name,
             std::string nameFont, std::string value, std::string valueFont);

    bool init() override;

private:
    std::string m_icon;
    std::string m_name;
    std::string m_nameFont;
    std::string m_value;
    std::string m_valueFont;
};
