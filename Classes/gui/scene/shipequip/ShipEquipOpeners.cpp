// The opener of the ship equipment upgrade.
#include "Classes/entity/Dock/Ship.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipequip/EquipUpgradeForm.h"

// Callers must expect null: without a ship nothing happens, and a ship that fails the upgradable
// check gets only the tip.
EquipUpgradeForm* UIFactory::showEquipUpgradeForm(Ship* ship, ShipEquip* preselected) {
    if (!ship) return nullptr;
    if (!EquipUpgradeForm::hasUpgradable(*ship)) {
        gui::showTipID("ship46");
        return nullptr;
    }
    return openForm<EquipUpgradeForm>(ship, preselected);
}
