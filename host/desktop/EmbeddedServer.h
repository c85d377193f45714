// How the local server is set up when it runs inside the game's process.
#pragma once

#include "server/LocalServer.h"

/// The game's own tables, a database in the current profile, and the engine's clock.
server::ServerOptions embeddedServerOptions();
