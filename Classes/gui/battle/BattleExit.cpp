/*
 * Removes the battle's root before announcing the close; a broken record is only logged and shown
 * as a tip.
 */
#include "Classes/gui/battle/BattleExit.h"

#include "Classes/gui/Screen.h"

namespace battle {

void leave() {
    desktop().popRoot();
    fireEvent(GBE_BATTLE_RESULT_CLOSED);
}

void reportBrokenRecord(const std::string& fault) {
    Log::error("broken battle record: %s", fault);
    gui::showTipID("battleBroken");
}

}  // namespace battle
