/*
 * Adds to the defeat's panel a label and a text in place of rows.
 */
#include "Classes/gui/scene/Dock/sea_battle/SeaPVPLoseForm.h"

#include "Classes/MessageString.h"

bool SeaPVPLoseForm::init() {
    if (!SeaLoseForm::init()) return false;
    m_resultLabel->setPicture("battle_yingxiang.png");
    showDetail(gui::getMessageStringID("ocean32"));
    return true;
}
