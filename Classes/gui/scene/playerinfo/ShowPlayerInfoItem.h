// One counter of the player card: a label and a value on a strip.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

class ShowPlayerInfoItem : public gui::Image {
public:
    ShowPlayerInfoItem(gui::Root* root, gui::PictureSource picture, std::string label, std::string value);

    bool init() override;
    void setText(const std::string& value);
    std::string value() const;

private:
    std::string m_label;
    std::string m_value;
    FontText* m_pLabelText = nullptr;
    FontText* m_pValueText = nullptr;
};
