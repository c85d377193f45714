/*
 * Turns a touch into began, moved and ended events, followed by a click if the finger lifts over
 * the button and no handler of the ended event has marked it handled.
 */
#include "tarsex/tarsex_gui/controls/MoveButton.h"

namespace gui {

MoveButton::MoveButton(Root* root, PictureSource picture) : Clickable(root), m_picture(std::move(picture)) {}

bool MoveButton::init() {
    moveReceiver = true;
    return m_picture.showOn(*this);
}

void MoveButton::press() {
    capture();
    setColor(kPressedTint);
    m_bPressed = true;
}

bool MoveButton::onTouchBegan(engine::Touch* touch) {
    press();
    m_evtTouchBegan.fire(UIEventTouchArg(touch));
    return true;
}

void MoveButton::onTouchMoved(engine::Touch* touch) {
    // The touch may arrive here without a began call, so the pressed state is set again.
    press();
    m_evtTouchMoved.fire(UIEventTouchArg(touch));
}

bool MoveButton::onTouchEnded(engine::Touch* touch) {
    releaseCapture();
    const UIEventTouchArg arg(touch);
    m_evtTouchEnded.fire(arg);
    if (arg.handled || !std::exchange(m_bPressed, false)) return true;
    setColor(kNormalTint);
    if (isHit(touch)) m_evtClick.fire(arg);
    return true;
}

}  // namespace gui
