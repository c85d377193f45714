/*
 * Swaps the result label's picture and shows a message once the base board is built.
 */
#include "Classes/gui/scene/Dock/sea_battle/PVPWinForm.h"

#include "Classes/MessageString.h"

bool PVPWinForm::init() {
    if (!SeaWinForm::init()) return false;
    m_resultLabel->setPicture("battle_yingxiang.png");
    showDetail(gui::getMessageStringID("ocean31"));
    return true;
}
