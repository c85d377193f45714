/*
 * Draws an upright progress bar out of strips that are laid out lying down and then turned. The
 * setters store a number and call update, which crops the fill to the share of points reached.
 */
#include "Classes/gui/scene/daily/ProBar.h"

#include <algorithm>
#include <cmath>

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kFrameSize{394, 32};
constexpr float kFillInset = 5;
constexpr int kQuarters = 4;
constexpr int kPointsPerQuarter = 25;
constexpr int kMarkSize = 24;
constexpr float kMarkDrop = 5;

}  // namespace

bool ProBar::init() {
    if (!Widget::init()) return false;
    setContentSize(kBarSize);
    // Lying down, the frame's left end is the bottom once it stands.
    m_frame = addStrip(this, "huoyuekuang_zuo.png", "huoyuekuang_zhong.png", kFrameSize,
                       at(kBarSize.width / 2, kBarSize.height / 2).rotated(270));
    // As a child of the frame, the fill turns with it. It is held at its left end, so cropping its
    // width shortens it at the top.
    m_fill = addStrip(m_frame, "huoyuetiao_zuo.png", "huoyuetiao_zhong.png", kFillSize,
                      at(kFillInset, static_cast<int>(kFrameSize.height / 2)).anchor(kLeft));
    // Starts at 1 and stops before 4, as the bar's two ends need no line; the second line lies at
    // 197 of 394.
    for (int i = 1; i < kQuarters; ++i) {
        addImage(this, "activity_xian.png", at(kBarSize.width / 2, kBarSize.height * i / kQuarters));
    }
    for (int j = 1; j <= kQuarters; ++j) {
        addText(this, std::to_string(kPointsPerQuarter * j), {"white_3", kMarkSize},
                at(kBarSize.width, kBarSize.height * j / kQuarters - kMarkDrop).anchor(kLeft));
    }
    update();
    return true;
}

// Both casts keep the division from rounding down to 0. The divisor cannot be 0, since it starts
// at 100 and setMaxNum refuses less than 1. 40 of 100 points give 0.4, a fill 153.6 wide; 120
// points are held at 1.
float ProBar::share() const {
    return std::min(1.0f, static_cast<float>(m_curNum) / static_cast<float>(m_maxNum));
}

void ProBar::update() {
    m_fill->setTextureRect({{}, {kFillSize.width * share(), kFillSize.height}});
}

void ProBar::setMaxNum(int points) {
    if (points <= 0 || points == m_maxNum) return;
    m_maxNum = points;
    update();
}

void ProBar::setCurNum(int points) {
    if (points <= 0 || points == m_curNum) return;
    m_curNum = points;
    update();
}
