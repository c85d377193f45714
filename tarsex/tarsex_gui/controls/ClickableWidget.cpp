/*
 * Clicks when a touch that it captured at the beginning lifts inside its area.
 */
#include "tarsex/tarsex_gui/controls/ClickableWidget.h"

namespace gui {

ClickableWidget::ClickableWidget(Root* root) : Clickable(root) {
    clickTarget = true;
}

bool ClickableWidget::onTouchBegan(engine::Touch* touch) {
    Clickable::onTouchBegan(touch);
    capture({this, &ClickableWidget::onUncaped});
    return true;
}

bool ClickableWidget::onTouchEnded(engine::Touch* touch) {
    Widget::onTouchEnded(touch);
    const bool handled = m_bPressed && isHit(touch) && fireClick(touch);
    // Runs after a miss as well as after a click that was not handled.
    if (!handled) releaseCapture();
    return true;
}

}  // namespace gui
