/*
 * Runs the obstacles in a fixed order and shows a tip for the first one met, in which case the
 * handler hears nothing. Once all are passed, a yes-or-no box passes the answer on to the handler.
 * Both questions share the helpers but check in different orders, so a teammate with two obstacles
 * may get different tips.
 */
#include "Classes/gui/Departure.h"

#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/Screen.h"

namespace departure {
namespace {

bool isSeated(const Teammate& teammate) {
    return thePlayer().m_battleArray->isInFormation(teammate.queryStr("pID"));
}

bool fightsAlone(const Teammate& teammate) {
    return isSeated(teammate) && thePlayer().m_battleArray->getAdvCount() == 1;
}

// The equipment must fit into the item bag. Three pieces with three free cells pass; with two free
// cells they do not.
bool lacksRoomForEquipment(const Teammate& teammate) {
    return thePlayer().m_warehouse->getFreeCellCount() < teammate.getEquipItemSize();
}

}  // namespace

void askToFire(const Teammate& teammate, const AlertHandler& handler) {
    if (fightsAlone(teammate)) return gui::showTipID("team15");
    if (lacksRoomForEquipment(teammate)) return gui::showTipID("team16");
    if (teammate.m_inTraining) return gui::showTipID("team28");
    // Somebody who is seated gets a question of its own, different from the general one below.
    if (isSeated(teammate)) return gui::showMessageBoxID("team30", handler, MT_YESNO);
    gui::showMessageBox(tr("team1"), handler, MT_YESNO);
}

void askToBench(const Teammate& teammate, const AlertHandler& handler) {
    if (lacksRoomForEquipment(teammate)) return gui::showTipID("team06");
    if (teammate.m_inTraining) return gui::showTipID("team39");
    if (fightsAlone(teammate)) return gui::showTipID("team01");
    if (isSeated(teammate)) return gui::showMessageBoxID("team29", handler, MT_YESNO);
    // Runs the handler before this function returns, unlike the box above.
    handler(MBCLICK_YES);
}

}  // namespace departure
