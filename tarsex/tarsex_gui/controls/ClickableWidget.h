// An invisible click area, as large as its content size; also the base of widgets that draw themselves.
#pragma once

#include "tarsex/tarsex_gui/common/Clickable.h"

namespace gui {

// Unlike a button, it still clicks when it has lost the capture on the way.
class ClickableWidget : public Clickable<Widget> {
public:
    explicit ClickableWidget(Root* root);

    bool onTouchBegan(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;
    virtual void onUncaped() {}
};

}  // namespace gui
