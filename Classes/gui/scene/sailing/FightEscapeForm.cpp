/*
 * Adds to the event board a confirm button that answers with the fight.
 */
#include "Classes/gui/scene/sailing/FightEscapeForm.h"

bool FightEscapeForm::init() {
    if (!EventForm::init()) return false;
    addConfirmButton({this, &FightEscapeForm::onFightBtnClicked});
    return true;
}
