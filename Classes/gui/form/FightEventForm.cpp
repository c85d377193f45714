/*
 * Adds the confirm button, whose click fires the confirm event and closes the form.
 */
#include "Classes/gui/form/FightEventForm.h"

bool FightEventForm::init() {
    if (!EventForm::init()) return false;
    addConfirmButton({this, &FightEventForm::onConfirmBtn});
    return true;
}
