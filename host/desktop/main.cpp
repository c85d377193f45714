// The program `keltra`.
#include <cstdlib>
#include <iostream>

#include "engine/io/Files.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> exitCode = options.parse(argc, argv)) return *exitCode;

    if (!options.profile.empty()) engine::files::setProfileFolder(options.profile);
    if (!engine::files::createFolder(engine::files::profileFolder())) {
        std::cerr << "keltra: cannot create the profile folder " << engine::files::profileFolder() << '\n';
        return EXIT_FAILURE;
    }

    try {
        DesktopHost(options).run();
    } catch (const std::runtime_error& error) {
        std::cerr << "keltra: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
