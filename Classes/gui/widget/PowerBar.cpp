/*
 * Extends a gauge bound to the power values with a plus button at its right end; pressing the
 * button opens the depot form.
 */
#include "Classes/gui/widget/PowerBar.h"

#include "Classes/gui/Screen.h"

namespace gui {
namespace {

constexpr float kButtonGap = 8;

}  // namespace

PowerBar::PowerBar(Root* root)
    : GaugeBar(root, {.icon = "all_tili.png",
                      .fill = "all_lantiaolashen.png",
                      .fillEnd = "all_lantiaoyuanjiao.png",
                      .iconGap = 2,
                      .valueKey = "powerA",
                      .maxKey = "powerMaxA",
                      .changeEvent = GBE_POWER_CHANGED}) {}

bool PowerBar::init() {
    if (!GaugeBar::init()) return false;
    Button* plus = addButton(this, "all_jiahaoanniu.png", unplaced(), this, &PowerBar::onDepotBtnClicked);
    // Widening comes first, as the button is placed against the new right edge. A gauge of 200 and
    // a button of 40 give 248, with the button's centre at 228.
    setContentSize({getWidth() + kButtonGap + plus->getWidth(), getHeight()});
    place(plus, at(this, 1, 0.5f).offset(-plus->getWidth() / 2, 0));
    return true;
}

void PowerBar::onDepotBtnClicked() {
    ui().showDepotForm();
}

}  // namespace gui
