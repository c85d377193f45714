// keltra-drive: plays the game without a display, by commands read from standard input.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "host/desktop/Options.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

namespace {

/// Enough for `dump` and for the report of a failure, which tells the last dozen.
constexpr std::size_t kRequestsKept = 1000;
constexpr std::size_t kRepliesKept = 100;

}  // namespace

int main(int argc, char** argv) try {
    // Under a file-size limit a write that would pass it then fails as on a full disk, which the game tells
    // the player and the driver reports, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    drive::DriverOptions options;
    CLI::App app("Plays Keltra without a display, against a local server, in stepped time.", "keltra-drive");
    app.footer("Commands, one a line on standard input; points count from the bottom left:\n" +
               drive::describeCommands());
    app.add_option("--profile", options.profile, "Folder that keeps the game between runs (default: none)")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "Of the game's and the server's dice")->capture_default_str();
    app.add_option("--start-time", options.startTime,
                   "Where the clock starts, in milliseconds since 1970, as a failure tells it (default: noon "
                   "of a fixed day, or the present with --profile)")
        ->type_name("MS");
    addSizeOption(app, options.width, options.height);
    CLI11_PARSE(app, argc, argv);
    // A long run would otherwise keep every reply that it was sent.
    options.requestsKept = kRequestsKept;
    options.repliesKept = kRepliesKept;

    drive::Driver driver(options);
    try {
        drive::runScript(driver, std::cin, std::cout);
    } catch (const drive::Failure& failure) {
        std::cerr << "keltra-drive: " << failure.what() << "\nkeltra-drive: " << driver.describeStartTime()
                  << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "keltra-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
