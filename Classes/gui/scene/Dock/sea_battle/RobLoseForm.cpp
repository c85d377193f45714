/*
 * Adds a detail text to the defeat board, and leaves the battle outright when it is confirmed.
 */
#include "Classes/gui/scene/Dock/sea_battle/RobLoseForm.h"

#include "Classes/gui/battle/BattleExit.h"
#include "Classes/res_mgr/Text.h"

bool RobLoseForm::init() {
    if (!SeaLoseForm::init()) return false;
    showDetail(Text::getText("sea18"));
    return true;
}

void RobLoseForm::confirm() {
    battle::leave();
}
