#include "Classes/gui/scene/treasure/TrapNumItm.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kSize{140, 36};
constexpr float kCaptionX = 5;
constexpr float kNumberGap = 5;
constexpr float kNumberLift = 2;

}  // namespace

bool TrapNumItm::init() {
    setContentSize(kSize);
    auto* background = addPanel(this, "all_kuang_", kAllPieces, kSize, at(0, 0).anchor(kBottomLeft));
    m_caption = addText(background, tr("item187"), "white_1", at(kCaptionX, kSize.height / 2).anchor(kLeft));
    m_number = addText(background, "", "white_1", unplaced().anchor(kLeft));
    placeNumber(kSize.height / 2 + kNumberLift);
    return true;
}

void TrapNumItm::setTrapNum(int count) {
    m_number->setText(std::to_string(count));
    placeNumber(m_number->getHeight() / 2 + kNumberLift);
}

// The number starts just after the caption, however long that is.
void TrapNumItm::placeNumber(float y) {
    place(m_number, at(m_caption->boundingBox().maxX() + kNumberGap, y));
}
