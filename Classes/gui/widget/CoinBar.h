// A plate with an icon on its left edge and a number that is shortened when it is very large.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

class CoinBar : public gui::Image {
public:
    CoinBar(gui::Root* root, const std::string& background, std::string icon);

    bool init() override;

    /// From nine digits on it is shown in ten thousands, followed by "W".
    void setNum(int num);
    void setNumFont(const std::string& font) { m_pNumText->setFont(font); }
    void setNumSize(int size) { m_pNumText->setFontSize(size); }

private:
    std::string m_icon;
    gui::StaticText* m_pNumText = nullptr;
};
