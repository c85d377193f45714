// The program `keltra`.
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/io/Files.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    // Under a file-size limit a write that would pass it then fails as on a full disk, which the player is
    // told of, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    if (const std::optional<int> exitCode = options.parse(argc, argv)) return *exitCode;

    if (!options.profile.empty()) engine::files::setProfileFolder(options.profile);
    if (!engine::files::createFolder(engine::files::profileFolder())) {
        std::cerr << "keltra: cannot create the profile folder " << engine::files::profileFolder() << '\n';
        return EXIT_FAILURE;
    }

    try {
        DesktopHost(options).run();
    } catch (const DesktopHost::Told&) {
        return EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << "keltra: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
