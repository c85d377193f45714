// The player's energy.
#pragma once

#include "Classes/gui/widget/GaugeBar.h"

namespace gui {

class EnergyBar : public GaugeBar {
public:
    explicit EnergyBar(Root* root);

    bool init() override;

    void onRefreshEnergyNum() { refresh(); }
};

}  // namespace gui
