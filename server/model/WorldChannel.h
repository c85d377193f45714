// The world channel, which every captain of a game server reads: its latest lines, newest last, in the shared
// document "worldChat", and how many older lines have gone from it, so that a role's count of the lines that
// it has read ("worldLinesRead") counts every line ever written.
#pragma once

#include <json/value.h>

#include <cstdint>

#include "server/Command.h"

namespace server {

/// The lines that a reply sends at most: as many as the game shows.
inline constexpr Json::ArrayIndex kWorldLinesShown = 20;
/// The lines that the channel keeps, a margin over those shown. Each is a name and a line, at most 32 and 60
/// columns of at most two bytes each, so the document stays within some 25 KiB, far inside what a shared
/// document may hold, and quick to read at every login.
inline constexpr Json::ArrayIndex kWorldLinesKept = 100;

/// Writes a line of `{name, sentence}`; the oldest lines go past `kWorldLinesKept`. Throws `DamagedRecord`
/// when the channel cannot be read.
void postWorldLine(Command& command, Json::Value line);

/// Sends as "worldLst" the lines from the `first` ever written, but no more than the last that the game
/// shows, and counts every line read. A channel that cannot be read shows none.
void sendWorldLines(Command& command, std::int64_t first);

}  // namespace server
