#include "host/desktop/EmbeddedServer.h"

#include <cstdlib>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/io/Files.h"
#include "server/Secrets.h"

namespace {

/// A new role plays the tutorial unless this is set to "0".
constexpr char kGuidedFirstStepsVariable[] = "KELTRA_GUIDED_FIRST_STEPS";

bool isSwitchedOff(const char* variable) {
    const char* value = std::getenv(variable);
    return value && std::string_view(value) == "0";
}

}  // namespace

server::ServerOptions embeddedServerOptions() {
    return {.dataFolder = engine::files::fullPath("datas"),
            .databaseFile = engine::files::writablePath() + "server.db",
            .clock = engine::Clock::wallMilliseconds,
            .sleep = [](std::int64_t ms) { engine::Clock::sleep(static_cast<double>(ms) / 1000); },
            .onFault = [](const std::string& fault) { engine::console::error("server: " + fault); },
            .onDamage = [](const std::string& damage) { engine::console::warning("server: " + damage); },
            .guidedFirstSteps = !isSwitchedOff(kGuidedFirstStepsVariable),
            // Known to this process alone, which lives no longer than the server: other programs on the
            // machine cannot sign a request that the server takes.
            .requestKey = server::secrets::randomId()};
}
