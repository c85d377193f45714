/*
 * Gives the base notice its icon, and the stage name both within the message and alone.
 */
#include "Classes/gui/scene/MissionZone/PassStageForm.h"

#include "Classes/gui/Screen.h"

bool PassStageForm::init() {
    if (!BasePassForm::init()) return false;
    setIconImg("quest_kaiqi1.png");
    return true;
}

void PassStageForm::setStageName(const std::string& name) {
    setTextWithName(gui::getMessageStringID("checkpoint19", tag1(name)), name);
}
