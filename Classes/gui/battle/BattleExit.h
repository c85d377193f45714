// The ways out of a battle that land and sea share.
#pragma once

#include <string>

namespace battle {

/// Closes the battle's screen and fires GBE_BATTLE_RESULT_CLOSED, on which a voyage goes on.
void leave();

/// Logs what is wrong with a battle record and tells the player that the replay is cut short. The server's
/// verdict stands, so the caller goes on to the result or, when the record has none, calls `leave`.
void reportBrokenRecord(const std::string& fault);

}  // namespace battle
