// The engine's log on standard error. Safe to use from any thread.
#pragma once

#include <functional>
#include <string>

namespace engine::console {

enum class Level { Info, Warning, Error };

void write(Level level, const std::string& message);
inline void info(const std::string& message) {
    write(Level::Info, message);
}
inline void warning(const std::string& message) {
    write(Level::Warning, message);
}
// For what should never happen in a sound installation, such as a missing file. Name the file.
inline void error(const std::string& message) {
    write(Level::Error, message);
}

// Sends the messages to `sink` instead of standard error; an empty one restores that.
using Sink = std::function<void(Level, const std::string&)>;
void redirect(Sink sink);

}  // namespace engine::console
