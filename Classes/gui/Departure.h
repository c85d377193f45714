// The checks and questions that come before a teammate is fired or moved out of the team.
#pragma once

#include "tarsex/tarsex_gui/common/AlertHandler.h"

class Teammate;

/// Each either tells the player what stands in the way, or has `handler` hear the player's answer.
namespace departure {

/// The entry of the feature level table that opens both.
inline constexpr char kFeature[] = "dismiss";

void askToFire(const Teammate& teammate, const AlertHandler& handler);
/// Somebody who has no seat leaves without a question: `handler` hears yes at once.
void askToBench(const Teammate& teammate, const AlertHandler& handler);

}  // namespace departure
