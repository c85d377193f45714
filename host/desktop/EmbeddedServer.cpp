#include "host/desktop/EmbeddedServer.h"

#include <cstdlib>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/io/Files.h"

namespace {

/// Until every screen of the tutorial opens, a new role skips it unless this is set to "1".
constexpr char kGuidedFirstStepsVariable[] = "KELTRA_GUIDED_FIRST_STEPS";

bool isSwitchedOn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && std::string_view(value) == "1";
}

}  // namespace

server::ServerOptions embeddedServerOptions() {
    return {.dataFolder = engine::files::fullPath("datas"),
            .databaseFile = engine::files::writablePath() + "server.db",
            .clock = engine::Clock::wallMilliseconds,
            .onFault = [](const std::string& fault) { engine::console::error("server: " + fault); },
            .guidedFirstSteps = isSwitchedOn(kGuidedFirstStepsVariable)};
}
