#include "tools/bench/ServerFlood.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "protocol/Codes.h"
#include "protocol/Query.h"
#include "tests/server/Caller.h"
#include "tools/bench/PeakMemory.h"
#include "tools/bench/StoredRoles.h"

namespace bench {
namespace {

// What the server may hold at most, in MiB, however long the flood goes on: its tables, the database's
// cache and a little for each thread.
constexpr double kBoundMib = 100;
/// How much the peak may grow from one run to the next, after the second: each run adds its players' roles,
/// a few KiB each on disk, but no request should hold more because the server holds more of them. The first
/// run also opens the ready server, and the second warms the database's cache.
constexpr double kGrowthBoundMib = 2;
constexpr int kSteadyFromRun = 2;
constexpr auto kLineEvery = std::chrono::seconds(1);

// keltra-server on a database of its own in a scratch folder, until it is told to stop.
class ServerProcess {
public:
    ServerProcess() {
        char folder[] = "/tmp/keltra-flood-XXXXXX";
        if (!mkdtemp(folder)) throw std::runtime_error("no scratch folder for the server");
        m_folder = folder;
        const std::string program = engine::files::fullPath("bin/keltra-server");
        database = m_folder + "/server.db";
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
    std::string database;

private:
    std::string m_folder;
    pid_t m_id = 0;
};

/// What a player's game sends most, on the screens that it opens most: each player goes round all of them,
/// starting at a place of its own, so that the server meets them all at once.
const protocol::ParamMap kMix[] = {
    {{"id", "synchData"}},       {{"id", "findFriends"}, {"findName", "a"}},
    {{"id", "openAddFriendUI"}}, {{"id", "getRequestList"}},
    {{"id", "getFightReport"}},  {{"id", "pubInfo"}, {"type", "0"}},
    {{"id", "arenaFind"}},       {{"id", "arenaRank"}},
    {{"id", "showDevils"}},      {{"id", "kitbagSort"}, {"type", "0"}},
};

/// What became of the requests of a run.
struct Tally {
    int refused = 0;
    /// Told by the server to ask again, which the game offers the player.
    int toldToRetry = 0;
    int playerAsked = 0;
    int playerServed = 0;
    int playerToldToRetry = 0;
    std::vector<double> playerWaits;
};

/// A player who taps now and then during the flood, each tap a request; the flood's clients too, after a
/// request that was not served, as the game's players tap its box to try again.
constexpr auto kBetweenTaps = std::chrono::milliseconds(250);

/// One run's players send `requests` in all, while one more taps as a player would.
Tally flood(const ServerProcess& server, int run, int requests, int clients,
            const std::vector<protocol::ParamMap>& mix) {
    std::vector<server::Caller> players;
    for (int k = 0; k <= clients; ++k) {
        players.emplace_back(server.loginUrl);
        // On the second server every account has a ready role, whose replies are the largest.
        players.back().enter("flood " + std::to_string(run) + " " + std::to_string(k), 1);
    }
    server::Caller& player = players.back();
    std::printf("run %d: %d clients, %d requests; the server holds %.1f MiB\n", run, clients, requests,
                memoryKib("VmRSS", server.id()) / 1024.0);
    std::printf("requests replies/s resident-MiB peak-MiB\n");

    Tally tally;
    std::mutex tallied;
    std::atomic<int> taken = 0, answered = 0;
    std::vector<std::jthread> senders;
    for (int k = 0; k < clients; ++k) {
        senders.emplace_back([&, k] {
            for (std::size_t next = k; taken++ < requests; ++next) {
                const protocol::ParamMap& command = mix[next % mix.size()];
                const Json::Value reply = players[k].askGame(command);
                ++answered;
                if (reply["ackMsgFlag"] == protocol::ACK_OK) continue;
                {
                    const std::scoped_lock lock(tallied);
                    if (reply["ackMsgFlag"] == protocol::ACK_RETRY) {
                        ++tally.toldToRetry;
                    } else if (tally.refused++ == 0) {
                        std::printf("refused: %s %s\n", command.at("id").c_str(),
                                    reply.toStyledString().c_str());
                    }
                }
                std::this_thread::sleep_for(kBetweenTaps);
            }
        });
    }
    senders.emplace_back([&] {
        while (taken < requests) {
            const auto start = std::chrono::steady_clock::now();
            const Json::Value code = player.askGame({{"id", "synchData"}})["ackMsgFlag"];
            const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
            const std::scoped_lock lock(tallied);
            ++tally.playerAsked;
            tally.playerServed += code == protocol::ACK_OK;
            tally.playerToldToRetry += code == protocol::ACK_RETRY;
            tally.playerWaits.push_back(waited.count());
            std::this_thread::sleep_for(kBetweenTaps);
        }
    });
    for (int before = 0; before < requests;) {
        std::this_thread::sleep_for(kLineEvery);
        const int now = answered;
        std::printf("%d %.0f %.1f %.1f\n", now, (now - before) * 1.0 / kLineEvery.count(),
                    memoryKib("VmRSS", server.id()) / 1024.0, memoryKib("VmHWM", server.id()) / 1024.0);
        std::fflush(stdout);
        before = now;
    }
    senders.clear();

    std::ranges::sort(tally.playerWaits);
    std::printf(
        "the player: %d of %d served, %d told to ask again; median %.2f s, slowest %.2f s; the others "
        "%d told to ask again\n",
        tally.playerServed, tally.playerAsked, tally.playerToldToRetry,
        tally.playerWaits.empty() ? 0 : tally.playerWaits[tally.playerWaits.size() / 2],
        tally.playerWaits.empty() ? 0 : tally.playerWaits.back(), tally.toldToRetry);
    return tally;
}

}  // namespace

int floodServer(int requests, int clients, int runs, const std::string& command, int storedRoles) {
    std::vector<protocol::ParamMap> mix;
    std::ranges::copy_if(kMix, std::back_inserter(mix), [&](const protocol::ParamMap& sent) {
        return command.empty() || sent.at("id") == command;
    });
    if (mix.empty()) throw std::runtime_error("the flood has no command " + command);
    const ServerProcess server;
    if (storedRoles > 0) {
        server::Caller model(server.loginUrl);
        model.enter("stored roles", 1);
        storeRoles(server.database, model.roleId, storedRoles);
    }
    int refused = 0;
    int playerLost = 0;
    double steadyPeakMib = 0;
    for (int run = 1; run <= runs; ++run) {
        const Tally tally = flood(server, run, requests, clients, mix);
        refused += tally.refused;
        playerLost += tally.playerAsked - tally.playerServed;
        std::printf("after run %d the server holds %.1f MiB, at most %.1f MiB so far\n", run,
                    memoryKib("VmRSS", server.id()) / 1024.0, memoryKib("VmHWM", server.id()) / 1024.0);
        if (run == kSteadyFromRun) steadyPeakMib = memoryKib("VmHWM", server.id()) / 1024.0;
    }
    const double peakMib = memoryKib("VmHWM", server.id()) / 1024.0;
    const double growthMib = runs > kSteadyFromRun ? (peakMib - steadyPeakMib) / (runs - kSteadyFromRun) : 0;
    std::printf(
        "peak %.1f MiB, bound %.0f%s; growing %.2f MiB a run after run %d, bound %.0f%s; %d refused; the "
        "player was not served %d times\n",
        peakMib, kBoundMib, peakMib > kBoundMib ? ", over it" : "", growthMib, kSteadyFromRun,
        kGrowthBoundMib, growthMib > kGrowthBoundMib ? ", over it" : "", refused, playerLost);
    const bool bounded = peakMib <= kBoundMib && growthMib <= kGrowthBoundMib;
    return bounded && refused == 0 && playerLost == 0 ? 0 : 1;
}

}  // namespace bench
