/*
 * Four buttons change one number. Each works out its target within a limit and passes it to
 * changeTo, which stores it and has resetNum update the label before the event fires, so a
 * listener finds the new value in place.
 */
#include "Classes/gui/widget/SpinBox.h"

#include "tarsex/tarsex_gui/Build.h"

namespace gui {
namespace {

constexpr int kNumberFontSize = 30;
// From the centre to the inner edges of plus and minus, and to the centres of the outer buttons.
constexpr float kStepButtonX = 38;
constexpr float kLimitButtonX = 220;

}  // namespace

SpinBox::SpinBox(Root* root, int maxValue, int minValue, int startValue)
    : Widget(root), m_maxValue(maxValue), m_minValue(minValue), m_value(startValue) {}

bool SpinBox::init() {
    Image* numberBg = addImage(this, "quest_yuankuang.png");
    m_numberLbl =
        addText(numberBg, std::to_string(m_value), {"white_1", kNumberFontSize}, centreOf(numberBg));
    // Limits and step are read at the press, so later changes to these public fields take effect.
    // With a maximum of 10 and a step of 5, 8 becomes 10.
    Button* incBtn = addButton(this, "quest_jia.png", {}, this,
                               [this] { changeTo(std::min(m_maxValue, m_value + m_step)); });
    Button* decBtn = addButton(this, "quest_jian.png", {}, this,
                               [this] { changeTo(std::max(m_minValue, m_value - m_step)); });
    Button* maxBtn = addButton(this, "quest_max.png", {}, this, [this] { changeTo(m_maxValue); });
    Button* minBtn = addButton(this, "quest_min.png", {}, this, [this] { changeTo(m_minValue); });

    // The width spans the centres of the two limit buttons plus half a button at each end. Placing
    // waits until the size is set, since every position counts from the centre.
    setContentSize({minBtn->getWidth() + 2 * kLimitButtonX, numberBg->getHeight()});
    const Placement centre = centreOf(this);
    place(numberBg, centre);
    place(incBtn, centre.offset(kStepButtonX, 0).anchor(kLeft));
    place(decBtn, centre.offset(-kStepButtonX, 0).anchor(kRight));
    place(maxBtn, centre.offset(kLimitButtonX, 0));
    place(minBtn, centre.offset(-kLimitButtonX, 0));
    return true;
}

void SpinBox::changeTo(int value) {
    m_value = value;
    resetNum();
}

void SpinBox::resetNum() {
    m_numberLbl->setText(std::to_string(m_value));
    m_changeEvent.fire();
}

}  // namespace gui
