// The base of controls that look pressed while held, and click when the finger lifts over them.
#pragma once

#include "tarsex/tarsex_gui/common/Clickable.h"

namespace gui {

// At touch-down a subclass shows its pressed look and takes the capture with onUncaped as the notice.
class Pressable : public Clickable<Widget> {
public:
    using Clickable::Clickable;

    bool onTouchEnded(engine::Touch* touch) override;

    // Restores the unpressed look and clears m_bPressed.
    virtual void resume() = 0;
    virtual void onUncaped() { resume(); }
};

}  // namespace gui
