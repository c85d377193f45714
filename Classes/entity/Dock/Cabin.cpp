#include "Classes/entity/Dock/Cabin.h"

#include "Classes/entity/Player.h"
#include "Classes/entity/Team.h"
#include "tarsex/serializers/JsonAccess.h"

Teammate* Cabin::getTeammate() const {
    // Ships free their sailors when they are destroyed, which also happens while the player is.
    const Player* player = currentPlayer();
    const Team* crew = player ? player->crewOf(m_dock) : nullptr;
    const std::string pID = json::asString(m_json, "pID");
    return crew && !pID.empty() ? crew->getTeamateByID(pID) : nullptr;
}
