#include "Classes/gui/TipBox.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kStaySeconds = 1.5f;
constexpr float kFadeSeconds = 2;
constexpr float kRiseSeconds = 0.2f;  // per push
constexpr float kRiseSpeed = 250;

}  // namespace

// The text has no root: a tip belongs to no screen and takes no touches.
TipBox::TipBox(const std::string& text)
    : Sprite(utils::getPicture("quest_changfukuang.png")),
      m_tipText(attach(this, createInst<FontText>(nullptr, text, "white_1"), centreOf(this))) {
    setVisible(false);
}

void TipBox::show(float delay, engine::Callback<engine::Node*> onFadeEnd) {
    runAction(act::sequence(act::delay(delay), act::call(this, &TipBox::display), act::delay(kStaySeconds),
                            act::fadeOut(kFadeSeconds), act::call(std::move(onFadeEnd))));
}

void TipBox::display() {
    setVisible(true);
    scheduleUpdate();
}

bool TipBox::moveUp() {
    setVisible(true);
    return ++m_upCount == 1;
}

void TipBox::update(float seconds) {
    if (m_risenTime >= m_upCount * kRiseSeconds) return;
    m_risenTime += seconds;
    setPositionY(getPositionY() + seconds * kRiseSpeed);
}

void TipBox::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    m_tipText->setOpacity(opacity);
}
