#include "host/desktop/EmbeddedServer.h"

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/io/Files.h"

server::ServerOptions embeddedServerOptions() {
    return {.dataFolder = engine::files::fullPath("datas"),
            .databaseFile = engine::files::writablePath() + "server.db",
            .clock = engine::Clock::wallMilliseconds,
            .onFault = [](const std::string& fault) { engine::console::error("server: " + fault); }};
}
