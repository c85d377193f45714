/*
 * Chooses between the friend's records and the player's own, testing each record by itself and
 * falling back where the friend's is null. Call again rather than keep the reference, since the
 * answer changes with the visit.
 */
#include "Classes/gui/ShownHarbour.h"

#include "Classes/entity/Player.h"

Team& shownTeam() {
    const Player& player = thePlayer();
    return player.m_friendState && player.m_friendTeam ? *player.m_friendTeam : player.currentTeam();
}

Dock& shownDock() {
    const Player& player = thePlayer();
    return player.m_friendState && player.m_friendDock ? *player.m_friendDock : player.currentDock();
}

TreasureList& shownTreasureList() {
    const Player& player = thePlayer();
    return player.m_friendState && player.m_friendTreasureList ? *player.m_friendTreasureList
                                                               : player.currentTreasureList();
}
