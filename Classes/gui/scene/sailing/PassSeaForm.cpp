/*
 * Gives the pass pop-up its icon and a message with the stage's name put into it.
 */
#include "Classes/gui/scene/sailing/PassSeaForm.h"

#include "Classes/gui/Screen.h"

bool PassSeaForm::init() {
    if (!BasePassForm::init()) return false;
    setIconImg("quest_kaiqi.png");
    return true;
}

void PassSeaForm::setStageName(const std::string& name) {
    setTextWithName(gui::getMessageStringID("ocean52", tag1(name)), name);
}
