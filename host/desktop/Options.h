// The command line of the desktop program.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

/// Adds --size WxH to a command line.
void addSizeOption(CLI::App& app, int& width, int& height);

struct Options {
    int width = 960;
    int height = 640;
    std::string profile;   ///< Empty for the user's default.
    std::string account;   ///< The platform account to sign in with.
    std::string loginUrl;  ///< Empty for the server that runs inside the game.

    /// Fills the options in. Gives an exit code when the program should end instead of playing: after
    /// printing the help, or what is wrong with the command line.
    std::optional<int> parse(int argc, char** argv);
};
