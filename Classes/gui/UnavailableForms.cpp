// The openers of forms that the game does not have. A feature that brings one defines it in its own folder.
#include "Classes/gui/UIFactory.h"

// clang-format off

// Shipyard
ShipAvatarForm* UIFactory::showAvaterForm(Ship*) { return unavailable("ShipAvatarForm"); }

// Ship equipment upgrade
EquipUpgradeForm* UIFactory::showEquipUpgradeForm(Ship*, ShipEquip*) { return unavailable("EquipUpgradeForm"); }

// clang-format on
