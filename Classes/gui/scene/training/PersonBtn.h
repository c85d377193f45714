// The picture of a teammate or a ship on a training card: a click that a scrolling page can take over.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {

/// Clicks when a touch that began on it ends on it, unless the page view took the touch over in between.
class PersonBtn : public Image {
public:
    PersonBtn(Root* root, PictureSource picture);

    bool onTouchBegan(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;
    virtual void resume() { m_bPressed = false; }
    virtual void onUncaped() { resume(); }

    /// The id of what it shows, read by the click's handler from the sender.
    std::string m_personID;
};

}  // namespace gui
