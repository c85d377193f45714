// How many traps lie on a treasure piece: a caption and the number.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;

class TrapNumItm : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;
    void setTrapNum(int count);

private:
    void placeLine();

    FontText* m_caption = nullptr;
    FontText* m_number = nullptr;
};
