// Opening a closed position of a ship early, for gold, as the deployment and the ship bag both offer it.
#pragma once

#include <json/forwards.h>

#include "tarsex/tarsex_gui/common/AlertHandler.h"

namespace position_opening {

/// The row of the open-cabin table for position `pos`: its opening "level" and its early "money".
const Json::Value& row(int pos);

/// Offers to open the closed position `pos` early, with `answer` hearing the reply, or says why it cannot be
/// opened: never ("item320"), or not at the player's VIP level ("ship38"). Returns whether it offered.
bool offer(int pos, const AlertHandler& answer);

/// After a YES to the offer: opens the position, or offers a recharge when the gold is short.
void open(int pos);

}  // namespace position_opening
