/*
 * Shows a currency amount on a box picture, either at once or after a red flash. setNum stores the
 * amount and onChanged writes it to the label, so a delayed write shows whatever amount is stored
 * by then.
 */
#include "Classes/gui/scene/Home/CoinHome.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr engine::Color3 kFlashColor{248, 15, 37};
constexpr float kTintSeconds = 0.1f;
constexpr int kFlashCount = 3;

// From here on the box counts in ten thousands.
constexpr int kTooLong = 100'000'000;
constexpr int kTenThousand = 10'000;

}  // namespace

CoinHome::CoinHome(gui::Root* root, gui::PictureSource box, std::string icon)
    : Image(root, std::move(box)), m_iconFrame(std::move(icon)) {
    clickTarget = true;
}

bool CoinHome::init() {
    Image::init();
    addImage(this, m_iconFrame, at(this, 1, 0.5f).offset(-159, 0).z(1));
    m_numText = addText(this, "0", "brown_1", centreOf(this).offset(21, 0).z(2));
    m_numText->setMagicType(MAGIC_NORMAL);
    return true;
}

void CoinHome::setNum(int num, bool animate) {
    m_num = num;
    if (!animate) return onChanged();
    // Each round takes 0.2 s and ends in the label's own colour, so three rounds hold the old
    // number for 0.6 s.
    auto* flash = act::sequence(act::tintTo(kTintSeconds, kFlashColor),
                                act::tintTo(kTintSeconds, m_numText->getForeColor()));
    m_numText->runAction(
        act::sequence(act::repeat(flash, kFlashCount), act::call(this, &CoinHome::onChanged)));
}

void CoinHome::onChanged() {
    // 99,999,999 is written in full; 123,456,789 becomes 12345W, as the integer division drops the
    // rest.
    m_numText->setText(m_num < kTooLong ? std::to_string(m_num) : std::to_string(m_num / kTenThousand) + "W");
    m_numText->setVisible(true);
}

void CoinHome::resume() {
    setColor(gui::kNormalTint);
    m_bPressed = false;
}

// Unlike a plain picture, it is not clicked by a finger that has left it.
bool CoinHome::onTouchEnded(engine::Touch* touch) {
    if (!isHit(touch)) m_bPressed = false;
    return Image::onTouchEnded(touch);
}
