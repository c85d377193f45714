/*
 * Turns a press and release into a switch of state, a change of look and a click. The press tints
 * the button and captures the touch, and the release undoes both before it switches.
 */
#include "tarsex/tarsex_gui/controls/StateButton.h"

namespace gui {

StateButton::StateButton(Root* root, PictureSource picture) : Clickable(root), m_picture(std::move(picture)) {
    clickTarget = true;
}

void StateButton::setClickedState(bool clicked) {
    setColor(clicked ? m_clickedColor : kNormalTint);
    // Without a selected frame the tint alone tells the two looks apart.
    if (m_sSelectedImage.empty()) return;
    if (!clicked) {
        m_picture.showOn(*this);
    } else if (auto* frame = engine::SpriteFrameCache::instance().find(m_sSelectedImage)) {
        setDisplayFrame(frame);
    }
}

bool StateButton::onTouchBegan(engine::Touch* touch) {
    Clickable::onTouchBegan(touch);
    setColor(kPressedTint);
    capture();
    return true;
}

bool StateButton::onTouchEnded(engine::Touch* touch) {
    Widget::onTouchEnded(touch);
    releaseCapture();
    // Reading the flag also clears it, so a second release cannot switch the state back.
    if (!std::exchange(m_bPressed, false)) return true;

    setColor(kNormalTint);
    // Switched before fireClick(), so that a click handler reads the new state.
    m_bClicked = !m_bClicked;
    if (m_bClicked || !m_bOnlyClicked) setClickedState(m_bClicked);
    fireClick(touch);
    return true;
}

}  // namespace gui
