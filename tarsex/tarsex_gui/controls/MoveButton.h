// A button that also reports the moves of its touch, for things that are dragged about.
#pragma once

#include "tarsex/tarsex_gui/common/Clickable.h"
#include "tarsex/tarsex_gui/common/PictureSource.h"

namespace gui {

// A touch reaches it only once that moves, unless it is made a click target.
class MoveButton : public Clickable<Widget> {
public:
    MoveButton(Root* root, PictureSource picture);
    bool init() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;

private:
    void press();

    PictureSource m_picture;
};

}  // namespace gui
