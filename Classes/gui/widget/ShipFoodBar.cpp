/*
 * Shows the current dock's food once on init and again on each food event, asking for the dock
 * anew every time.
 */
#include "Classes/gui/widget/ShipFoodBar.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"

bool ShipFoodBar::init() {
    if (!ShipStockBar::init()) return false;
    onShipFoodChange();
    listen(GBE_FOOD_CHANGED, &ShipFoodBar::onShipFoodChange);
    return true;
}

void ShipFoodBar::onShipFoodChange() {
    const Dock& dock = thePlayer().currentDock();
    showStock(dock.maxFood(), dock.food());
}
