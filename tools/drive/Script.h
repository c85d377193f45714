// The language of keltra-drive: one command a line.
#pragma once

#include <iosfwd>
#include <string>

namespace drive {

class Driver;

/// The commands, for the program's help.
std::string describeCommands();

/// Carries out every line but the empty ones and those that begin with "#", then quits the game.
/// Throws `Failure`, naming the line, at the first that fails.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace drive
