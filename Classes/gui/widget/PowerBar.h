// The player's action power, with a plus button that offers to buy more.
#pragma once

#include "Classes/gui/widget/GaugeBar.h"

namespace gui {

class PowerBar : public GaugeBar {
public:
    explicit PowerBar(Root* root);

    bool init() override;

    void onRefreshPowerNum() { refresh(); }

private:
    void onDepotBtnClicked();
};

}  // namespace gui
