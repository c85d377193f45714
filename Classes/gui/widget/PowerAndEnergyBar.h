// The power bar and the energy bar side by side.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

class PowerAndEnergyBar : public Widget {
public:
    using Widget::Widget;

    bool init() override;
};

}  // namespace gui
