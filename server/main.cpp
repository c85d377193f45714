// keltra-server: the local server on its own, for a game started with --login-url.
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "server/LocalServer.h"

namespace {

constexpr int kDefaultPort = 8470;
/// The allocator's heaps. Requests take turns, so one heap serves them as fast as more would; with a heap for
/// each worker, each would keep the pages of the largest request that it has run.
constexpr int kHeaps = 1;

/// Blocked before any thread starts, so that only `sigwait` sees them.
sigset_t blockEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

std::filesystem::path dataFolderBesideProgram() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "datas";
}

}  // namespace

int main(int argc, char** argv) try {
    // A write past a file-size limit then fails as on a full disk, which the player is told of, and a fault
    // told to a terminal or pipe that has gone is lost, where either signal would end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    mallopt(M_ARENA_MAX, kHeaps);
    int port = kDefaultPort;
    server::ServerOptions options{.dataFolder = dataFolderBesideProgram(),
                                  .databaseFile = "keltra-server.db"};

    CLI::App app("Keltra's login and game servers, on loopback only.");
    app.add_option("--port", port, "The first of two consecutive ports; 0 takes any free ones")
        ->check(CLI::Range(0, 65534))
        ->capture_default_str();
    app.add_option("--db", options.databaseFile, "The file that keeps accounts and roles")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const sigset_t endSignals = blockEndSignals();
    server::LocalServer localServer(options);
    localServer.listen(port);
    std::cout << localServer.loginUrl() << std::endl;

    int received = 0;
    return sigwait(&endSignals, &received);
} catch (const std::exception& error) {
    std::cerr << "keltra-server: " << error.what() << '\n';
    return 1;
}
