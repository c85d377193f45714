// What the server answers when its saved game cannot be read or written.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "protocol/Codes.h"
#include "server/LocalServer.h"
#include "server/Secrets.h"
#include "tests/server/Caller.h"

namespace server {
namespace {

using namespace protocol;

// `damagePages` leaves this many bytes at the start of the file untouched.
constexpr std::size_t kPageSize = 4096;

std::string contents(const std::string& path) {
    return engine::files::read(path).value_or("");
}

class StorageTest : public testing::Test {
protected:
    // Runs after the test's body, when the servers local to it are already gone and no longer use
    // the folder.
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Every server of a test opens the same file, so a later one finds what an earlier one saved.
    // Faults are expected here, so the handler ignores them instead of failing the test.
    ServerOptions options() const {
        return {.dataFolder = engine::files::fullPath("datas"),
                .databaseFile = m_path,
                .seed = 1,
                .onFault = [](const std::string&) {}};
    }

    /// A saved game with one role in it, closed.
    void saveAGame() {
        // The server is local, so it is destroyed on return and the file can then be altered from
        // outside.
        LocalServer server(options());
        server.listen();
        Caller anne(server.loginUrl());
        ASSERT_EQ(anne.enter("Anne", 0, "Anne")["roleState"], ROLE_LOGGED_IN);
    }

    /// Overwrites every page but the first, which holds the schema.
    void damagePages() {
        const std::size_t size = std::filesystem::file_size(m_path);
        ASSERT_GT(size, 2 * kPageSize);
        std::fstream file(m_path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(kPageSize);
        // The length stays the same: of a file of 20480 bytes, the 16384 from offset 4096 on are
        // replaced.
        file << std::string(size - kPageSize, '\x5a');
        ASSERT_TRUE(file.flush());
    }

    const std::string m_folder = testing::TempDir() + "keltra-storage-" + secrets::randomId();
    // The comma creates the folder before the path in it is used; `m_folder` has to be declared
    // first, as members are initialised in that order.
    const std::string m_path = (std::filesystem::create_directories(m_folder), m_folder + "/server.db");
};

TEST_F(StorageTest, DamagedPagesAreReportedWithTheFileAndLeftAsTheyAre) {
    saveAGame();
    damagePages();
    const std::string damaged = contents(m_path);

    {
        LocalServer server(options());
        server.listen();
        Caller anne(server.loginUrl());
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Json::Value reply = anne.askLogin({{"id", "login"}, {"account", "Anne"}, {"pfToken", "x"}});
            EXPECT_EQ(reply["ackMsgFlag"], ACK_STORAGE_FAULT) << "Asking again does not help.";
            EXPECT_EQ(reply["file"], m_path);
        }
    }
    // Compared after the block, so that whatever the server might write while it shuts down counts
    // too.
    EXPECT_EQ(contents(m_path), damaged);
}

TEST_F(StorageTest, AFullDiskIsReportedWithTheFileAndTheGameGoesOnOnceThereIsRoom) {
    saveAGame();
    const std::string saved = contents(m_path);
    LocalServer server(options());
    server.listen();
    Caller jack(server.loginUrl());

    // No file of this process may grow while the limit holds; SQLite then hears that the disk is full.
    const auto former = std::signal(SIGXFSZ, SIG_IGN);
    // Growing a file past the limit raises SIGXFSZ, whose default action ends the process; while
    // it is ignored, the write fails with an error instead.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops. An unprivileged process could not raise a lowered hard limit
    // again.
    const rlimit full{.rlim_cur = 1, .rlim_max = limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const Json::Value reply = jack.askLogin({{"id", "login"}, {"account", "Jack"}, {"pfToken", "x"}});
    // The limit goes back before the signal's handler, so no write can exceed it under the default
    // action, and before the checks, whose output may itself go to a file.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, former);

    EXPECT_EQ(reply["ackMsgFlag"], ACK_STORAGE_FAULT);
    EXPECT_EQ(reply["file"], m_path);
    EXPECT_EQ(contents(m_path), saved);
    // The same server takes this login, without reopening the file.
    EXPECT_EQ(jack.enter("Jack", 0, "Jack")["roleState"], ROLE_LOGGED_IN);
}

}  // namespace
}  // namespace server
