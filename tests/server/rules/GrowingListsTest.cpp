// What other players add to a role's record or to the world channel stays within what the server can read
// again: the oldest goes, however long a captain has been given gifts and lines or the channel talked.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/io/Files.h"
#include "protocol/Codes.h"
#include "server/JsonText.h"
#include "server/LocalServer.h"
#include "server/Realm.h"
#include "server/Records.h"
#include "server/Secrets.h"
#include "server/model/Document.h"
#include "server/model/Ledger.h"

namespace server {
namespace {

// Runs a LocalServer of its own on a database file in a fresh folder, so that a test can close the
// server and have everything read back from disk.
class GrowingListsTest : public testing::Test {
protected:
    // The folder has to exist before the server opens its database there, and the server before a
    // player can be made.
    GrowingListsTest() {
        std::filesystem::create_directories(m_folder);
        open();
        m_anyone = newPlayer("Anyone");
    }
    // The server goes first, because a database file still in use cannot be deleted on every
    // system.
    ~GrowingListsTest() override {
        m_server.reset();
        std::filesystem::remove_all(m_folder);
    }

    // The server reads its time from m_nowMs, so a test moves the clock by adding to it. Faults
    // and damage are turned into test failures, so a record that cannot be read again is noticed
    // even where no line below looks for it.
    void open() {
        m_server = std::make_unique<LocalServer>(ServerOptions{
            .dataFolder = engine::files::fullPath("datas"),
            .databaseFile = m_folder + "/server.db",
            .clock = [this] { return m_nowMs; },
            .seed = 1,
            .onFault = [](const std::string& fault) { ADD_FAILURE() << "The server failed: " << fault; },
            .onDamage = [](const std::string& line) { ADD_FAILURE() << "Damage: " << line; },
            .guidedFirstSteps = false});
    }
    // Closes the old server before the new one is built. With open alone, make_unique would build
    // the second server while the first still held the same file.
    void restart() {
        m_server.reset();
        open();
    }

    // Each name gets an account of its own, so two names never share a role.
    std::string newPlayer(const std::string& name) {
        return m_server->ensureRole(REALM_FRESH, "account of " + name, "token", name, true);
    }
    // Takes the parameters by value, so the command's id is added to a copy.
    Json::Value send(const std::string& roleId, const std::string& command, protocol::ParamMap params = {}) {
        params["id"] = command;
        return m_server->execute(roleId, params);
    }
    // editRole needs some role to act for, and m_anyone serves as that, so it has to exist first.
    std::string idOf(const std::string& name) {
        std::string id;
        m_server->editRole(m_anyone,
                           [&](Command& command) { id = command.realm().findRoleByName(name)->id; });
        return id;
    }
    // Measures the record as JSON text, to be compared with kMostRoleBytes.
    std::size_t bytesOf(const std::string& roleId) { return toJsonText(m_server->roleState(roleId)).size(); }

    // The random part keeps tests that run at the same time out of each other's folders.
    const std::string m_folder = testing::TempDir() + "keltra-lists-" + secrets::randomId();
    std::int64_t m_nowMs = 1'798'000'000'000;  // a winter's day of 2026
    std::unique_ptr<LocalServer> m_server;
    std::string m_anyone;
};

TEST_F(GrowingListsTest, ACaptainNearTheLargestRecordTakesStrangersGiftsAndLinesAndStaysAFriend) {
    const std::string corwin = idOf("Corwin");
    // Gifts opened and expired long ago, up to a few gifts short of the largest record.
    m_server->editRole(corwin, [&](Command& command) {
        // The gifts go straight into the record, so nothing trims them before the first stranger's
        // gift arrives.
        Json::Value& gifts = Ledger::lasting(command)["giftList"];
        // Starting at 100,000 keeps the number at six digits, so the gifts have the same length
        // and the size of the first one holds for the rest.
        const auto giftOf = [&](int k) {
            return object({{"giftID", m_anyone + std::to_string(100'000 + k)},
                           {"rid", m_anyone},
                           {"name", "Anyone"},
                           {"sentAt", Json::Int64{m_nowMs / 1000 - 10 * 24 * 60 * 60}},
                           {"overTime", k % 2 == 0 ? 2 : 0}});
        };
        // The one byte more is for the comma between two entries.
        const std::size_t giftBytes = toJsonText(giftOf(0)).size() + 1;
        const std::size_t room = kMostRoleBytes - toJsonText(command.state()).size();
        // Stops five gifts short. With room for exactly 100, k ends at 94, so 95 are added and
        // five places stay free.
        for (int k = 0; (k + 5) * giftBytes < room; ++k) gifts.append(giftOf(k));
    });
    // Makes sure that the record really starts within 700 bytes of the limit, or the rest would
    // prove little.
    ASSERT_GT(bytesOf(corwin) + 700, kMostRoleBytes);

    std::string last;
    for (int k = 0; k < 40; ++k) {
        last = newPlayer("Stranger" + std::to_string(k));
        SCOPED_TRACE(k);
        // The friendship comes first, since the gift and the lines are meant for a friend. Corwin
        // is seeded and accepts at once.
        ASSERT_EQ(send(last, "friendsReq", {{"friendRid", corwin}, {"type", "0"}})["ackMsgFlag"],
                  protocol::ACK_OK);
        const Json::Value gift = send(last, "sendFriendGift", {{"friendRid", corwin}});
        ASSERT_EQ(gift["ackMsgFlag"], protocol::ACK_OK) << gift["reason"];
        EXPECT_FALSE(gift.isMember("sendFail"));
        for (int line = 0; line < 5; ++line) {
            const Json::Value chat = send(last, "chat", {{"friendRid", corwin}, {"sentence", "Ahoy_there"}});
            ASSERT_EQ(chat["ackMsgFlag"], protocol::ACK_OK) << chat["reason"];
        }
        // The friend list of a captain is short: each stranger makes room for the next.
        if (k < 39) send(last, "friendsReq", {{"friendRid", corwin}, {"type", "4"}});
    }
    const Json::Value gifts = m_server->roleState(corwin)["lasting"]["giftList"];
    // The newest gift stands at the end and has survived, though 40 gifts and 200 lines came on
    // top of a nearly full record.
    EXPECT_EQ(gifts[gifts.size() - 1]["rid"], last);
    EXPECT_LT(bytesOf(corwin), kMostRoleBytes / 2);

    // The same checks run on the server as it stands and again after a restart, when the records
    // have to be read back from the file.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "before a restart");
        if (restarted) restart();
        const Json::Value friends = send(last, "getRequestList")["fBeanList"];
        ASSERT_EQ(friends.size(), 1u);
        EXPECT_EQ(friends[0]["rid"], corwin);
        const Json::Value visit = send(last, "visitFriend", {{"friendRid", corwin}, {"type", "0"}});
        EXPECT_EQ(visit["ackMsgFlag"], protocol::ACK_OK) << visit["reason"];
        EXPECT_FALSE(visit.isMember("findFail"));
    }
}

TEST_F(GrowingListsTest, AWorldChannelNearItsLimitTakesMoreLinesAndShowsTheLatest) {
    // The lines of a channel that talked long before it was bounded, a few lines short of the most that a
    // shared document holds.
    m_server->editRole(m_anyone, [&](Command& command) {
        // The channel is a document shared by the realm and not part of a role, so its limit is
        // kMostRecordBytes.
        Json::Value& lines = command.realm().shared("worldChat");
        const Json::Value line = object({{"name", "Anyone"}, {"sentence", std::string(60, 'a')}});
        const std::size_t lineBytes = toJsonText(line).size() + 1;
        lines = Json::arrayValue;
        while ((lines.size() + 5) * lineBytes < kMostRecordBytes) lines.append(line);
    });
    const std::string speaker = newPlayer("Speaker");
    // Marks the old lines as read for the speaker, so that the replies below bring new ones.
    send(speaker, "communicate");
    for (int k = 0; k < 60; ++k) {
        SCOPED_TRACE(k);
        // 61 seconds, just past the minute that has to lie between two lines of one captain.
        m_nowMs += 61'000;
        const std::string sentence = "Post" + std::to_string(k);
        const Json::Value reply = send(speaker, "world", {{"sentence", sentence}});
        ASSERT_EQ(reply["ackMsgFlag"], protocol::ACK_OK) << reply["reason"];
        const Json::Value& shown = reply["worldLst"];
        ASSERT_EQ(shown.size(), 2u) << "the line and a captain's answer, the new ones only";
        EXPECT_EQ(shown[0]["sentence"], sentence);
    }
    // A newcomer, and the speaker after a restart, are shown the latest lines.
    restart();
    // Unlike communicate, openInteractModel shows the latest lines to a reader who has already had
    // them, so the speaker and the newcomer get the same twenty.
    for (const std::string& reader : {speaker, newPlayer("Newcomer")}) {
        const Json::Value shown = send(reader, "openInteractModel")["worldLst"];
        ASSERT_EQ(shown.size(), 20u);
        // Entry 19, the last, is the answer to the final post, so the post itself is entry 18.
        EXPECT_EQ(shown[18]["sentence"], "Post59");
    }
    EXPECT_FALSE(send(speaker, "communicate").isMember("worldLst")) << "all of them are read";
    m_nowMs += 61'000;
    // What counts as read has to stay right although old lines were dropped and the server
    // restarted: just the new line and its answer come.
    const Json::Value next = send(speaker, "world", {{"sentence", "Again"}});
    ASSERT_EQ(next["worldLst"].size(), 2u);
    EXPECT_EQ(next["worldLst"][0]["sentence"], "Again");
}

}  // namespace
}  // namespace server
