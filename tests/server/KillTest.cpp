// The program keltra-server as a process: killed at any moment, told to stop, or out of room for its file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <thread>

#include "engine/io/Files.h"
#include "protocol/Codes.h"
#include "tests/server/Caller.h"
#include "tests/server/RawConnection.h"
#include "tests/support/EngineTest.h"

namespace server {
namespace {

/// How long a stopped program may take to end before the test takes it for hanging: far longer than its end
/// takes on a busy machine.
constexpr std::chrono::seconds kEndPatience{30};

/// Where the program's standard error goes: to the test's, or into a pipe that nobody reads.
enum class Errors { Shown, Unread };

class ServerProcess {
public:
    explicit ServerProcess(const std::string& database, Errors errors = Errors::Shown) {
        int output[2], unread[2];
        EXPECT_EQ(pipe(output), 0);
        EXPECT_EQ(pipe2(unread, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        if (errors == Errors::Unread) posix_spawn_file_actions_adddup2(&actions, unread[1], STDERR_FILENO);
        const std::string program = engine::files::fullPath("bin/keltra-server");
        const char* arguments[] = {program.c_str(), "--port", "0", "--db", database.c_str(), nullptr};
        // As from a shell, whatever this process ignores.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigfillset(&defaults);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        if (posix_spawn(&m_id, arguments[0], &actions, &attributes, const_cast<char**>(arguments), environ) !=
            0) {
            throw std::runtime_error("cannot start " + program);
        }
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        close(unread[0]);
        close(unread[1]);
        for (char byte; read(output[0], &byte, 1) == 1 && byte != '\n';) loginUrl += byte;
        close(output[0]);
    }

    ~ServerProcess() {
        if (m_id < 0) return;
        kill();
        waitpid(m_id, nullptr, 0);
    }

    void kill(int signal = SIGKILL) const {
        if (m_id > 0) ::kill(m_id, signal);
    }

    /// Whether the process ended by itself within `patience`, returning 0.
    bool endsWithin(std::chrono::milliseconds patience) {
        const auto end = std::chrono::steady_clock::now() + patience;
        int status = 0;
        while (waitpid(m_id, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_id = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    /// Lets the process write no more into any file.
    void forbidWrites() const {
        const rlimit none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
        EXPECT_EQ(prlimit(m_id, RLIMIT_FSIZE, &none, nullptr), 0);
    }

    std::string loginUrl;

private:
    pid_t m_id = 0;
};

using KillTest = EngineTest;

TEST_F(KillTest, NoAcknowledgedCommandIsLost) {
    const std::string database = engine::files::writablePath() + "server.db";
    int acknowledged = 0;
    for (int round = 0; round < 6; ++round) {
        const ServerProcess process(database);
        Caller caller(process.loginUrl);
        const int stored =
            std::stoi(caller.enter("Anne", 0, "Anne")["clientSet"].get("tally", "0").asString());
        // The last command may have been saved without its reply getting out.
        ASSERT_TRUE(stored == acknowledged || stored == acknowledged + 1)
            << stored << " after " << acknowledged;

        const auto store = [&] {
            const std::string next = std::to_string(acknowledged + 1);
            return caller.askGame({{"id", "clientSet"}, {"key", "tally"}, {"value", next}})["ackMsgFlag"] ==
                   0;
        };
        ASSERT_TRUE(store());
        ++acknowledged;
        if (round == 0) continue;

        const std::jthread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(17 * round));
            process.kill();
        });
        while (store()) ++acknowledged;
    }
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(database).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(KillTest, AStopEndsTheProgramWhateverItsConnectionsDo) {
    ServerProcess process(engine::files::writablePath() + "server.db");
    const int port = portOf(process.loginUrl);
    const Drip drip(port, 1, std::chrono::milliseconds(500));
    // Once a request that came after it is answered, the server has taken the dripping connection in. That
    // the server does not wait for such connections is shown in-process, where their deadline can be made
    // longer than any test; here the stop ends the program cleanly beside one.
    RawConnection probe(port);
    probe.send("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n");
    EXPECT_TRUE(probe.statusLine().starts_with("HTTP/1.1 "));
    process.kill(SIGTERM);
    EXPECT_TRUE(process.endsWithin(kEndPatience));
}

TEST_F(KillTest, AFileThatMayNotGrowIsAStorageFault) {
    const std::string database = engine::files::writablePath() + "server.db";
    // Nor can the fault be told on the terminal.
    ServerProcess process(database, Errors::Unread);
    Caller caller(process.loginUrl);
    caller.enter("Anne", 0, "Anne");
    process.forbidWrites();
    const Json::Value reply = caller.askGame({{"id", "clientSet"}, {"key", "tally"}, {"value", "1"}});
    EXPECT_EQ(reply["ackMsgFlag"], protocol::ACK_STORAGE_FAULT);
    EXPECT_EQ(reply["file"], database);
    process.kill(SIGTERM);
    EXPECT_TRUE(process.endsWithin(kEndPatience));
}

}  // namespace
}  // namespace server
