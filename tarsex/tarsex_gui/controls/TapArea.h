// The base of the picture widgets: it captures a touch that begins on it and clicks wherever that ends.
#pragma once

#include "tarsex/tarsex_gui/common/Clickable.h"

namespace gui {

// Not a click target until its owner makes it one.
class TapArea : public Clickable<Widget> {
public:
    using Clickable::Clickable;

    bool onTouchBegan(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;
};

}  // namespace gui
