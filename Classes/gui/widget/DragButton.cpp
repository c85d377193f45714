/*
 * Tells a tap from a drag on one button. A touch starts as a pending tap and becomes a drag once
 * it has moved far enough; lifting the finger then fires either the click or the move-end event,
 * not both.
 */
#include "Classes/gui/widget/DragButton.h"

#include <cmath>

#include "tarsex/tarsex_gui/Build.h"

namespace {

/// Along either axis.
constexpr float kDragDistance = 5;

}  // namespace

DragButton::DragButton(gui::Root* root, std::string normalPicture, std::string clickPicture)
    : Widget(root), m_normalPicture(std::move(normalPicture)), m_clickPicture(std::move(clickPicture)) {
    setLive(true);
}

bool DragButton::init() {
    Widget::init();
    setPicture(m_normalPicture);
    m_clickImage = gui::addImage(this, m_clickPicture, gui::centreOf(this).exact().z(1).hidden());
    return true;
}

void DragButton::setClickFrame(bool shown) {
    m_clickImage->setVisible(shown);
}

bool DragButton::onTouchBegan(engine::Touch* touch) {
    Widget::onTouchBegan(touch);
    m_startPoint = touch->getLocation();
    m_tapPending = true;
    capture();
    return true;
}

void DragButton::onTouchFirstMoved(engine::Touch* touch) {
    const engine::Vec2 moved = touch->getLocation() - m_startPoint;
    // Each axis is tested by itself: a move of (4, 4) is still a tap, one of (5, 0) is a drag.
    if (std::abs(moved.x) < kDragDistance && std::abs(moved.y) < kDragDistance) return;
    Widget::onTouchFirstMoved(touch);
    m_tapPending = false;
    setClickFrame(true);
    capture();
}

void DragButton::onTouchMoved(engine::Touch* touch) {
    // The threshold may be crossed by a later move than the first, so it is tested on each one
    // while the tap is pending. The second test comes after it, so the move that crosses the
    // threshold already drags.
    if (m_tapPending) onTouchFirstMoved(touch);
    if (!m_tapPending) Widget::onTouchMoved(touch);
}

bool DragButton::onTouchEnded(engine::Touch* touch) {
    // A finger that came down elsewhere and lifts here has neither tapped nor dragged this button.
    const bool beganElsewhere = Widget::onTouchEnded(touch);
    if (beganElsewhere) return true;

    const gui::UIEventTouchArg arg(touch);
    // Clears the flag while reading it.
    if (std::exchange(m_tapPending, false)) {
        // The click picture stays on until setClickFrame(false) is called.
        setClickFrame(true);
        if (isHit(touch)) m_evtClick.fire(arg);
    } else {
        m_evtMoveEnd.fire(arg);
    }
    // A listener that marks the event as handled keeps the capture.
    if (!arg.handled) releaseCapture();
    return true;
}
