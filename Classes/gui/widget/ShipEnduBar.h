// A bar that follows the endurance of the dock in view.
#pragma once

#include "Classes/gui/widget/ShipStockBar.h"

class ShipEnduBar : public ShipStockBar {
public:
    ShipEnduBar(gui::Root* root, engine::Size size)
        : ShipStockBar(root, size, "all_lantiao", kEnduranceIcon) {}

    bool init() override;
    void onShipEnduChange();
};
