// The command line of the desktop program.
#pragma once

#include <optional>
#include <string>

struct Options {
    int width = 960;
    int height = 640;
    std::string profile;  ///< Empty for the user's default.

    /// Fills the options in. Gives an exit code when the program should end instead of playing: after
    /// printing the help, or what is wrong with the command line.
    std::optional<int> parse(int argc, char** argv);
};
