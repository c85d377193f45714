#include "tools/bench/ServerFlood.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "tests/server/Caller.h"
#include "tools/bench/PeakMemory.h"

namespace bench {
namespace {

// What the server may hold at most, in MiB, however long the flood goes on: its tables, the database's
// cache and a little for each thread.
constexpr double kBoundMib = 100;
constexpr auto kLineEvery = std::chrono::seconds(1);

// keltra-server on a database of its own in a scratch folder, until it is told to stop.
class ServerProcess {
public:
    ServerProcess() {
        char folder[] = "/tmp/keltra-flood-XXXXXX";
        if (!mkdtemp(folder)) throw std::runtime_error("no scratch folder for the server");
        m_folder = folder;
        const std::string program = engine::files::fullPath("bin/keltra-server");
        const std::string database = m_folder + "/server.db";
        const char* arguments[] = {program.c_str(), "--port", "0", "--db", database.c_str(), nullptr};

        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe for the server");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int failure =
            posix_spawn(&m_id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        for (char byte; failure == 0 && read(output[0], &byte, 1) == 1 && byte != '\n';) loginUrl += byte;
        close(output[0]);
        if (failure != 0 || loginUrl.empty()) throw std::runtime_error("cannot start " + program);
    }

    ~ServerProcess() {
        kill(m_id, SIGTERM);
        waitpid(m_id, nullptr, 0);
        std::filesystem::remove_all(m_folder);
    }

    std::string id() const { return std::to_string(m_id); }

    std::string loginUrl;

private:
    std::string m_folder;
    pid_t m_id = 0;
};

}  // namespace

int floodServer(int requests, int clients) {
    const ServerProcess server;
    std::vector<server::Caller> players;
    for (int k = 0; k < clients; ++k) {
        players.emplace_back(server.loginUrl);
        // On the second server every account has a ready role, whose replies are the largest.
        players.back().enter("flood " + std::to_string(k), 1);
    }
    std::printf("%d clients, %d requests; the server holds %.1f MiB\n", clients, requests,
                memoryKib("VmRSS", server.id()) / 1024.0);
    std::printf("requests replies/s resident-MiB peak-MiB\n");

    std::atomic<int> taken = 0, answered = 0, refused = 0;
    {
        std::vector<std::jthread> senders;
        for (server::Caller& player : players) {
            senders.emplace_back([&] {
                while (taken++ < requests) {
                    refused += player.askGame({{"id", "synchData"}})["ackMsgFlag"] != 0;
                    ++answered;
                }
            });
        }
        for (int before = 0; before < requests;) {
            std::this_thread::sleep_for(kLineEvery);
            const int now = answered;
            std::printf("%d %.0f %.1f %.1f\n", now, (now - before) * 1.0 / kLineEvery.count(),
                        memoryKib("VmRSS", server.id()) / 1024.0, memoryKib("VmHWM", server.id()) / 1024.0);
            std::fflush(stdout);
            before = now;
        }
    }
    const double peakMib = memoryKib("VmHWM", server.id()) / 1024.0;
    std::printf("peak %.1f MiB, bound %.0f%s; %d refused\n", peakMib, kBoundMib,
                peakMib > kBoundMib ? ", over it" : "", refused.load());
    return peakMib <= kBoundMib && refused == 0 ? 0 : 1;
}

}  // namespace bench
