/*
 * Passes each message to the installed sink or, without one, to stderr with a prefix for its
 * level.
 */
#include "engine/base/Console.h"

#include <cstdio>
#include <mutex>

namespace engine::console {
namespace {

// Recursive because the sink runs under the lock and may itself call write().
std::recursive_mutex g_mutex;
Sink g_sink;

const char* prefixOf(Level level) {
    switch (level) {
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void write(Level level, const std::string& message) {
    const std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(level, message);
    } else {
        std::fprintf(stderr, "%s%s\n", prefixOf(level), message.c_str());
    }
}

void redirect(Sink sink) {
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

}  // namespace engine::console
