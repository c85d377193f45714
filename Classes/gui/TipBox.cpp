#include "Classes/gui/TipBox.h"

#include <algorithm>

#include "Classes/gui/Screen.h"

namespace {

constexpr float kStaySeconds = 1.5f;
constexpr float kFadeSeconds = 2;
constexpr float kRiseSpeed = 250;
/// Above and below a text of several lines, inside its plate.
constexpr float kTextMargin = 8;

}  // namespace

// The text has no root: a tip belongs to no screen and takes no touches.
TipBox::TipBox(const std::string& text)
    : Sprite(utils::getPicture("quest_changfukuang.png")),
      m_tipText(attach(this, createInst<FontText>(nullptr, text, "white_1"), centreOf(this))) {
    fitPlate();
    setVisible(false);
}

// The plate is stretched, and the text kept at its size.
void TipBox::fitPlate() {
    const float plate = getContentSize().height;
    const float needed = m_tipText->getContentSize().height + 2 * kTextMargin;
    if (plate <= 0 || needed <= plate) return;
    setScaleY(needed / plate);
    m_tipText->setScaleY(plate / needed);
}

float TipBox::bandHeight() const {
    return getContentSize().height * getScaleY();
}

void TipBox::show(float delay, engine::Callback<engine::Node*> onFadeEnd) {
    runAction(act::sequence(act::delay(delay), act::call(this, &TipBox::display), act::delay(kStaySeconds),
                            act::fadeOut(kFadeSeconds), act::call(std::move(onFadeEnd))));
}

void TipBox::display() {
    setVisible(true);
    scheduleUpdate();
}

bool TipBox::moveUp(float distance) {
    setVisible(true);
    m_riseLeft += distance;
    return ++m_upCount == 1;
}

void TipBox::update(float seconds) {
    if (m_riseLeft <= 0) return;
    const float step = std::min(m_riseLeft, seconds * kRiseSpeed);
    m_riseLeft -= step;
    setPositionY(getPositionY() + step);
}

void TipBox::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    m_tipText->setOpacity(opacity);
}
