/*
 * Turns the common result panel into a defeat's, once the base has built it.
 */
#include "Classes/gui/scene/Dock/sea_battle/SeaLoseForm.h"

bool SeaLoseForm::init() {
    if (!SeaResultForm::init()) return false;
    m_frame.titleImage->setPicture("battle_lost.png");
    setHeadline("sea7");
    m_frame.drizzle();
    return true;
}
