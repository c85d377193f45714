#include "Classes/gui/scene/shipyard/ShipyardScenes.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/shipyard/NewbieAnimateForm2.h"

void ShipyardScene::onActive() {
    if (thePlayer().getIsNewbie() && tutorial::isAt(NewbieAnimateForm2::kSteps)) {
        createForm<NewbieAnimateForm2>();
        return;
    }
    ui().showShipyardForm();
}

void ShipdeployScene::onActive() {
    // A ship that left the dock meanwhile gives way to the first one.
    Ship* ship = m_ship;
    if (!ship && !thePlayer().currentDock().m_ships.empty())
        ship = thePlayer().currentDock().m_ships.front().get();
    if (ship) ui().showShipdeployForm(ship);
}
