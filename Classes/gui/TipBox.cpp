#include "Classes/gui/TipBox.h"

#include <algorithm>

#include "Classes/gui/Screen.h"

namespace {

constexpr float kStaySeconds = 1.5f;
constexpr float kFadeSeconds = 2;
constexpr float kRiseSpeed = 250;
/// Above and below a text of several lines, inside its plate.
constexpr float kTextMargin = 8;
/// Beside the text on a narrowed plate, whose ends fade out.
constexpr float kNarrowTextMargin = 12;

}  // namespace

// The text has no root: a tip belongs to no screen and takes no touches.
TipBox::TipBox(const std::string& text)
    : Sprite(utils::getPicture("quest_changfukuang.png")),
      m_tipText(attach(this, createInst<FontText>(nullptr, text, "white_1"), centreOf(this))) {
    fitPlate();
    setVisible(false);
}

// The plate is stretched to the text's lines and narrowed to the width asked for; the text keeps its size
// unless the narrowed plate is too short for it.
void TipBox::fitPlate() {
    const engine::Size plate = getContentSize();
    const engine::Size text = m_tipText->getContentSize();
    if (plate.width <= 0 || plate.height <= 0) return;
    const bool narrowed = m_width > 0 && m_width < plate.width;
    const float wide = narrowed ? m_width / plate.width : 1;
    const float room = m_width - 2 * kNarrowTextMargin;
    const float textScale = narrowed && text.width > room ? std::max(room, 1.0f) / text.width : 1;
    const float tall = std::max(1.0f, (text.height * textScale + 2 * kTextMargin) / plate.height);
    setScaleX(wide);
    setScaleY(tall);
    m_tipText->setScaleX(textScale / wide);
    m_tipText->setScaleY(textScale / tall);
}

void TipBox::fitWidth(float width) {
    if (width == m_width) return;
    m_width = width;
    fitPlate();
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
