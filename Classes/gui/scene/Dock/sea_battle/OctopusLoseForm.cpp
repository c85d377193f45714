/*
 * Adds one fixed detail text to the common defeat board.
 */
#include "Classes/gui/scene/Dock/sea_battle/OctopusLoseForm.h"

#include "Classes/res_mgr/Text.h"

bool OctopusLoseForm::init() {
    if (!SeaLoseForm::init()) return false;
    showDetail(Text::getText("sea8"));
    return true;
}
