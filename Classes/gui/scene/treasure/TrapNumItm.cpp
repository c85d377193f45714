#include "Classes/gui/scene/treasure/TrapNumItm.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kSize{140, 36};
constexpr float kNumberGap = 5;

}  // namespace

bool TrapNumItm::init() {
    setContentSize(kSize);
    auto* background = addPanel(this, "all_kuang_", kAllPieces, kSize, at(0, 0).anchor(kBottomLeft));
    m_caption = addText(background, tr("item187"), "white_1", unplaced().anchor(kLeft));
    m_number = addText(background, "", "white_1", unplaced().anchor(kLeft));
    placeLine();
    return true;
}

void TrapNumItm::setTrapNum(int count) {
    m_number->setText(std::to_string(count));
    placeLine();
}

// The caption and the number read as one line in the middle of the plate, clear of its rounded ends, however
// long either is.
void TrapNumItm::placeLine() {
    const float left = (kSize.width - m_caption->getWidth() - kNumberGap - m_number->getWidth()) / 2;
    place(m_caption, at(left, kSize.height / 2).anchor(kLeft));
    place(m_number, at(left + m_caption->getWidth() + kNumberGap, kSize.height / 2).anchor(kLeft));
}
