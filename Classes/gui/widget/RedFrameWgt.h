// Makes the four edges of the window glow red.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

class RedFrameWgt : public Widget {
public:
    using Widget::Widget;

    bool init() override;
};

}  // namespace gui
