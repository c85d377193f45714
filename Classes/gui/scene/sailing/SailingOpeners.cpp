// The openers of the sea map, the voyage and its settlement.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SailSettleForm.h"
#include "Classes/gui/scene/sailing/SeaForm.h"
#include "Classes/gui/scene/sailing/SeaScene.h"

void UIFactory::showSeaScene(const std::string& areaID) {
    desktop().pushRoot(engine::create<SeaScene>(areaID));
}

// Does nothing while a SeaScene is the current root, so a repeated call does not stack a second
// one. Otherwise the scene is pushed first and the form opened after it, both with the same id.
void UIFactory::showVoyage(const std::string& oceanID) {
    if (dynamic_cast<SeaScene*>(gui::Desktop::currentRoot())) return;
    showSeaScene(oceanID);
    ui().showSailForm(oceanID);
}

SeaForm* UIFactory::showSeaForm(const std::string& areaID) {
    return openForm<SeaForm>(areaID);
}

SailForm* UIFactory::showSailForm(const std::string& areaID) {
    return openForm<SailForm>(areaID);
}

SailSettleForm* UIFactory::showSailSettleForm() {
    return openForm<SailSettleForm>();
}
