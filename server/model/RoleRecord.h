// The shape of a role's record, judged once where the record is read (see `Realm::RecordCheck`), so that
// every command finds a record either whole or damaged and no rule meets a stored value that it cannot use.
#pragma once

#include "server/Command.h"

namespace server {

/// Throws for a record that does not fit: a member of the wrong type, a number below zero or beyond what the
/// rules count in, a level outside its table, a key that no table has, an id that the role's own crew,
/// fleet or bag lacks, a counter of ids below an id that it made, or a name or a line longer than the game
/// lets it be. It reads the record as every reply reads it, on the command's role, which it may
/// change: give it a copy. It reads no other role and draws no chance.
void checkRoleRecord(Command& command);

}  // namespace server
