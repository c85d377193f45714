/*
 * Draws progress by cropping the fill picture to a width and moving a glow to its end. A caller
 * either passes a ratio to update(), or stores m_curValue and m_maxValue first and passes
 * kFromValues.
 */
#include "Classes/gui/widget/LoadingBar.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kTroughSize{638, 36};
constexpr Size kFillSize{kTroughSize.width, 34};
constexpr float kFillY = kTroughSize.height / 2 - 1;
// How far the glow reaches beyond the end of the fill.
constexpr float kGlowLead = 10;

}  // namespace

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    Widget* trough = addTiled(this, "all_loadingdi.png", kTroughSize);
    m_fillImg = addTiled(trough, "all_loadingtiao.png", kFillSize, at(0, kFillY).anchor(kLeft));
    m_glowImg = addImage(trough, "all_loadingyindao.png", at(kFillSize.width, kFillY).anchor(kRight));
    const Widget* frame = addImage(trough, "all_loadingkuang.png", centreOf(trough));
    m_textLbl = add<gui::MagicText>(trough, centreOf(trough), "", MAGIC_NORMAL);

    setDisplayFrame(frame->getDisplayFrame());
    place(trough, centreOf(this));
    return true;
}

void LoadingBar::update(float ratio) {
    if (ratio == kFromValues) {
        // A maximum of 0 counts as empty, which avoids a division by zero.
        ratio = m_maxValue == 0 ? 0 : static_cast<float>(m_curValue) / static_cast<float>(m_maxValue);
    } else if (ratio < 0) {
        return;
    }
    // A ratio of 0.5 gives a fill 319 wide and puts the glow at 329; a ratio of 1.5 is cut to 1
    // and gives 638 and 648.
    const float width = std::trunc(kFillSize.width * std::clamp(ratio, 0.f, 1.f));
    m_fillImg->setTextureRect({{}, {width, m_fillImg->getHeight()}});
    m_glowImg->setPosition(width + kGlowLead, kFillY);
}
