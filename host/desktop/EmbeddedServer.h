// How the local server is set up when it runs inside the game's process.
#pragma once

#include "server/LocalServer.h"

/// The game's own tables, a database in the current profile, the engine's clock, and a key that only this
/// run of the game knows.
server::ServerOptions embeddedServerOptions();
