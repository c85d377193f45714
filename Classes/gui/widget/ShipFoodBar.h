// A bar that follows the food of the dock in view.
#pragma once

#include "Classes/gui/widget/ShipStockBar.h"

class ShipFoodBar : public ShipStockBar {
public:
    ShipFoodBar(gui::Root* root, engine::Size size) : ShipStockBar(root, size, "all_lvtiao", kFoodIcon) {}

    bool init() override;
    void onShipFoodChange();
};
