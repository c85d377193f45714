// keltra-drive: plays the game without a display, by commands read from standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "host/desktop/Options.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

int main(int argc, char** argv) try {
    drive::DriverOptions options;
    CLI::App app("Plays Keltra without a display, against a local server, in stepped time.", "keltra-drive");
    app.footer("Commands, one a line on standard input; points count from the bottom left:\n" +
               drive::describeCommands());
    app.add_option("--profile", options.profile, "Folder that keeps the game between runs (default: none)")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "Of the game's and the server's dice")->capture_default_str();
    addSizeOption(app, options.width, options.height);
    CLI11_PARSE(app, argc, argv);

    drive::Driver driver(options);
    drive::runScript(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "keltra-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
