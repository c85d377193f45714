/*
 * Turns a press and release on one picture into a click, while the capture taken at the start lets
 * a takeover cancel the press through onUncaped().
 */
#include "Classes/gui/scene/training/PersonBtn.h"

namespace gui {

PersonBtn::PersonBtn(Root* root, PictureSource picture) : Image(root, std::move(picture)) {
    clickTarget = true;
}

bool PersonBtn::onTouchBegan(engine::Touch* touch) {
    Widget::onTouchBegan(touch);
    m_bPressed = true;
    capture({this, &PersonBtn::onUncaped});
    return true;
}

bool PersonBtn::onTouchEnded(engine::Touch* touch) {
    Widget::onTouchEnded(touch);
    // Read before resume() clears it.
    const bool pressed = m_bPressed;
    resume();
    if (pressed && isHit(touch) && fireClick(touch)) return true;
    releaseCapture();
    return true;
}

}  // namespace gui
