/*
 * Lays two gauges out in one row and sizes itself to hold both with a gap between them.
 */
#include "Classes/gui/widget/PowerAndEnergyBar.h"

#include "Classes/gui/widget/EnergyBar.h"
#include "Classes/gui/widget/PowerBar.h"
#include "tarsex/tarsex_gui/common/Placement.h"

namespace gui {
namespace {

constexpr float kGap = 20;

}  // namespace

bool PowerAndEnergyBar::init() {
    if (!Widget::init()) return false;
    auto* power = add<PowerBar>(this, unplaced().z(1));
    auto* energy = add<EnergyBar>(this, unplaced().z(2));
    // Both bars must exist by now, since the total width is summed from theirs; the height is the
    // power bar's alone.
    setContentSize({power->getWidth() + kGap + energy->getWidth(), power->getHeight()});
    power->setPosition(power->getWidth() / 2, getHeight() / 2);
    energy->setPosition(getWidth() - energy->getWidth() / 2, getHeight() / 2);
    return true;
}

}  // namespace gui
