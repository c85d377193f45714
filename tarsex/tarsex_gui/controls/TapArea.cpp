/*
 * Captures a touch as it begins and turns its end into a click, giving up the capture if none was
 * handled.
 */
#include "tarsex/tarsex_gui/controls/TapArea.h"

namespace gui {

bool TapArea::onTouchBegan(engine::Touch* touch) {
    Clickable::onTouchBegan(touch);
    capture();
    return true;
}

bool TapArea::onTouchEnded(engine::Touch* touch) {
    Widget::onTouchEnded(touch);
    const bool handled = std::exchange(m_bPressed, false) && fireClick(touch);
    if (!handled) releaseCapture();
    return true;
}

}  // namespace gui
