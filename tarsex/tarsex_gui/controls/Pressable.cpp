/*
 * Restores the unpressed look before the click goes out; the capture is released unless
 * fireClick() returns true.
 */
#include "tarsex/tarsex_gui/controls/Pressable.h"

namespace gui {

bool Pressable::onTouchEnded(engine::Touch* touch) {
    Widget::onTouchEnded(touch);
    if (m_bPressed) {
        resume();
        if (isHit(touch) && fireClick(touch)) return true;
    }
    releaseCapture();
    return true;
}

}  // namespace gui
