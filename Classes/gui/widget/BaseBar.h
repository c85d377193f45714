// A counter whose icon and number are both its owner's choice.
#pragma once

#include "Classes/gui/widget/CounterBar.h"

namespace gui {

// Blank until setNum().
class BaseBar : public CounterBar {
public:
    BaseBar(Root* root, PictureSource icon) : CounterBar(root, std::move(icon)) {}

    bool init() override;
};

}  // namespace gui
