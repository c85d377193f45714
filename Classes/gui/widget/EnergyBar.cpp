/*
 * Sets up a gauge with the energy pictures, value keys and change event, and leaves the drawing to
 * GaugeBar.
 */
#include "Classes/gui/widget/EnergyBar.h"

#include "tarsex/tarsex_gui/controls/ProgressBar.h"

namespace gui {

EnergyBar::EnergyBar(Root* root)
    : GaugeBar(root, {.icon = "all_nengliang.png",
                      .fill = "all_lvtiaolashen.png",
                      .fillEnd = "all_lvtiaoyuanjiao.png",
                      .iconGap = 7,
                      .valueKey = "energyA",
                      .maxKey = "energyMaxA",
                      .changeEvent = GBE_ENERGY_CHANGED}) {}

bool EnergyBar::init() {
    if (!GaugeBar::init()) return false;
    // The progress bar is used only after the base init has succeeded, and the intervals are set
    // before refresh shows the first value.
    progressBar()->setLeftInterval(/*left=*/3, /*shift=*/1, /*grow=*/2);
    refresh();
    return true;
}

}  // namespace gui
