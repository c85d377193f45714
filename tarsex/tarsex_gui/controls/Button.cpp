/*
 * Shows a press on a picture and takes it back again. A touch saves the scale, enlarges the
 * button, darkens it and captures the touch; resume() undoes the look once per press. The
 * darkening is either a tint on the button and its children or a black overlay, chosen by
 * m_bShadeMode.
 */
#include "tarsex/tarsex_gui/controls/Button.h"

#include "tarsex/tarsex_gui/controls/MagicText.h"

namespace gui {
namespace {

constexpr float kPressedGrowth = 0.2f;
constexpr std::uint8_t kShadeOpacity = 128;
constexpr int kShadeZOrder = 10000;

}  // namespace

Button::Button(Root* root, PictureSource normal, engine::SpriteFrame* disabledFrame)
    : Pressable(root), m_picture(std::move(normal)), m_pDisabledFrame(disabledFrame) {
    clickTarget = true;
}

bool Button::init() {
    // Empties the member, so the source serves for one init() only.
    return std::exchange(m_picture, {}).showOn(*this);
}

void Button::setDisplayFrame(engine::SpriteFrame* frame) {
    m_pNormalFrame = frame;
    Widget::setDisplayFrame(frame);
}

void Button::setEnable(bool enable) {
    touchable = enable;
    if (!m_pDisabledFrame) {
        Widget::setEnable(enable);
        return;
    }
    clickTarget = enable;
    // Goes past the override above, which would store the disabled frame as the normal one.
    // `disabled` stays untouched here, so draw() adds no grey.
    Widget::setDisplayFrame(enable ? m_pNormalFrame : m_pDisabledFrame);
}

bool Button::onTouchBegan(engine::Touch* touch) {
    // A second touch during a press is turned down; otherwise the enlarged scale would be saved as
    // the one to return to.
    if (std::exchange(m_bPressed, true)) return false;
    Widget::onTouchBegan(touch);
    m_savedScale = {scaleX(), scaleY()};
    // Adds a fixed amount rather than a percentage: scale 1 becomes 1.2, and 2 becomes 2.2.
    scale(m_savedScale.x + kPressedGrowth, m_savedScale.y + kPressedGrowth);
    showPressed(true);
    capture({this, &Button::onUncaped});
    return true;
}

void Button::resume() {
    // The release notice comes after the click handler, whose colours must stay.
    if (!std::exchange(m_bPressed, false)) return;
    if (m_savedScale.x != 0 && m_savedScale.y != 0) scale(m_savedScale.x, m_savedScale.y);
    m_savedScale = {};
    showPressed(false);
}

void Button::showPressed(bool pressed) {
    if (m_bShadeMode) {
        showShade(pressed);
        return;
    }
    const engine::Color3 tint = pressed ? kPressedTint : kNormalTint;
    setColor(tint);
    for (Widget* child : childWidgets()) {
        // MagicText children keep their colours. The others end a press with kNormalTint, whatever
        // colour they had before.
        if (child != m_pShade && !dynamic_cast<MagicText*>(child)) child->setColor(tint);
    }
}

void Button::showShade(bool shown) {
    if (!m_pShade) {
        m_pShade = createInst<Widget>(getRoot());
        m_pShade->setAnchorPoint({0, 0});
        m_pShade->setColor(engine::kBlack);
        addChild(m_pShade, kShadeZOrder);
    }
    // The button may have been given another picture, stretched or faded since the last press.
    m_pShade->setDisplayFrame(getDisplayFrame());
    // Adding to a stretched button counter-scales the shade; scale 1 lets it stretch along with
    // the picture.
    m_pShade->setScale(1);
    m_pShade->setOpacity(kShadeOpacity);
    m_pShade->setVisible(shown);
}

}  // namespace gui
