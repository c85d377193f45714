// A tab of the friends screen with the count of its list on a badge.
#pragma once

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class AskButton : public gui::Button {
public:
    using Button::Button;

    bool init() override;

    void setNum(int count);
    void setNumVisible(bool visible);

private:
    gui::Image* m_numImage = nullptr;
    FontText* m_numText = nullptr;
};
