/*
 * Dresses the shared result form for a victory, once its own init has succeeded.
 */
#include "Classes/gui/scene/Dock/sea_battle/SeaWinForm.h"

bool SeaWinForm::init() {
    if (!SeaResultForm::init()) return false;
    setHeadline("sea10");
    m_resultLabel->setPicture("battle_jiangli.png");
    m_frame.sparkle();
    return true;
}
