#include "Classes/gui/scene/sailing/PassSeaForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/ShipAtSea.h"

bool PassSeaForm::init() {
    if (!BasePassForm::init()) return false;
    setIconImg(ship_at_sea::newWatersPicture(ship_at_sea::sailing()));
    return true;
}

void PassSeaForm::setStageName(const std::string& name) {
    setTextWithName(gui::getMessageStringID("ocean52", tag1(name)), name);
}
