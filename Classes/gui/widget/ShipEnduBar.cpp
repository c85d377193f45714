/*
 * Shows the current dock's endurance once on init and again on each endurance event, asking for
 * the dock anew every time.
 */
#include "Classes/gui/widget/ShipEnduBar.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"

bool ShipEnduBar::init() {
    if (!ShipStockBar::init()) return false;
    onShipEnduChange();
    listen(GBE_ENDURANCE_CHANGED, &ShipEnduBar::onShipEnduChange);
    return true;
}

void ShipEnduBar::onShipEnduChange() {
    const Dock& dock = thePlayer().currentDock();
    showStock(dock.maxEndurance(), dock.endurance());
}
