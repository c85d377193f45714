/*
 * Turns down a dock that is full or has no supplies left, and otherwise asks the player to confirm
 * the price before buying.
 */
#include "Classes/gui/widget/ShipSupply.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"

void offerShipSupply(BaseObject* asker, const std::string& priceFont) {
    const Dock& dock = thePlayer().currentDock();
    if (dock.isFullState()) return gui::showTipID("main04");
    if (dock.canSupplyTime() <= 0) return gui::showTipID("ship44");
    askForShipSupply(asker, "ship42", priceFont);
}

void askForShipSupply(BaseObject* asker, const std::string& messageID, const std::string& priceFont) {
    const int price = thePlayer().currentDock().queryInt("supCostE");
    // The price is captured when the question opens, so the gold check uses the sum that was
    // shown.
    const auto buy = [price] {
        if (requireGold(price)) thePlayer().currentDock().supply();
    };
    gui::showMessageBoxID(messageID, tag1(price, priceFont), AlertHandler::onYes(asker, buy), MT_YESNO);
}
