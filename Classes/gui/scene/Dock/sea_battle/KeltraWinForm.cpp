/*
 * Leaves the battle as PVEWinForm does, then, if m_openInteractModel is set, shows one of two
 * tips, picked by m_friendState.
 */
#include "Classes/gui/scene/Dock/sea_battle/KeltraWinForm.h"

#include "Classes/gui/Screen.h"

void KeltraWinForm::confirm() {
    PVEWinForm::confirm();
    if (!thePlayer().m_openInteractModel) return;
    if (thePlayer().m_friendState) {
        gui::showTipID("jiaohu5", tag1(json::asString(m_battleReply, "intimacyMess"), "white_1"));
    } else {
        gui::showTipID("jiaohu4");
    }
}
