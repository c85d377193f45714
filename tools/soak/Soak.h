// Years of play on one local server, to see that what players write to one another's records and to the
// shared documents stays within what the server can read again, and that the server answers as quickly as a
// new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace soak {

struct Options {
    /// The baked "datas" folder.
    std::filesystem::path dataFolder;
    /// Played roles on each of the two servers.
    int roles = 50;
    /// Rounds of play, each a day of game time or `stepDays` of them.
    int days = 3 * 365;
    int stepDays = 1;
    /// Milliseconds since the epoch at which the clock starts.
    std::int64_t startMs = 0;
    std::uint64_t seed = 1;
    /// Whether replies are timed against a new server's, which means little in a sanitizer build.
    bool timed = true;
    /// Where the saved game is kept; a folder of its own is made when empty, and removed after.
    std::filesystem::path folder{};
};

/// Plays, then restarts the server, reads every record through the check that every command reads it
/// through, and compares reply times with those of a new server. Prints the figures as it goes; returns the
/// exit code, 0 when every record could be read and stayed under half its limit, no reply told of a record
/// that cannot be read, and the replies were about as quick as on a new server.
int run(const Options& options);

}  // namespace soak
