// The times that play writes into the saved game, whatever the clock stood at: a game played past 2038, or
// with the clock at the epoch, where the ready role's reports are dated before it, opens again at any clock
// and plays on, its friends with it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/io/Files.h"
#include "protocol/Codes.h"
#include "server/LocalServer.h"
#include "server/Rules.h"
#include "server/Secrets.h"

namespace server {
namespace {

/// 2038-01-20, a day past the last second that an int of seconds holds.
constexpr std::int64_t kPast2038Ms = 2'147'570'048'000;
/// The clock of the system.
constexpr std::int64_t kPresent = -1;

class SavedTimesTest : public testing::Test {
protected:
    ~SavedTimesTest() override { std::filesystem::remove_all(m_folder); }

    /// Opens the saved game at `nowMs` and plays what dates what it writes: training, the bounty board, the
    /// merchant, a look, the world channel, a friend's line and gift. Every command is answered, none as
    /// damage; returns the friends of the login.
    Json::Value playAt(std::int64_t nowMs) {
        const auto clock = [nowMs] {
            return nowMs != kPresent ? nowMs
                                     : std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count();
        };
        LocalServer server({.dataFolder = engine::files::fullPath("datas"),
                            .databaseFile = m_path,
                            .clock = clock,
                            .seed = 1,
                            .onFault = [](const std::string& fault) { ADD_FAILURE() << fault; }});
        const std::string role = server.ensureRole(REALM_READY, "tester", "token");
        Json::Value atLogin;
        try {
            server.editRole(role, [&](Command& command) {
                runHooks(Moment::Login, command);
                atLogin = command.finish();
            });
        } catch (const std::runtime_error& refused) {
            ADD_FAILURE() << "the login is refused: " << refused.what();
            return Json::nullValue;
        }
        const Json::Value friends = atLogin["fBeanList"];
        if (friends.empty()) {
            ADD_FAILURE() << "the role has no friends";
            return friends;
        }
        const std::string friendId = friends[0]["rid"].asString();
        std::string trainee;
        const Json::Value state = server.roleState(role);
        for (const Json::Value& teammate : state["crew"]) {
            if (teammate["inTeam"].asBool()) trainee = teammate["pID"].asString();
        }
        const protocol::ParamMap commands[] = {
            {{"id", "training"}, {"pID", trainee}, {"type", "0"}},
            {{"id", "rewardTaskInfo"}, {"type", "0"}},
            {{"id", "shipShopInfo"}, {"type", "0"}},
            {{"id", "buyFashion"}, {"sfID", "shipeq_clothes_2"}},
            {{"id", "world"}, {"sentence", "Ahoy"}},
            {{"id", "chat"}, {"friendRid", friendId}, {"sentence", "Ahoy"}},
            {{"id", "sendFriendGift"}, {"friendRid", friendId}},
            {{"id", "getFightReport"}},
        };
        for (const protocol::ParamMap& params : commands) {
            const Json::Value reply = server.execute(role, params);
            EXPECT_EQ(reply["ackMsgFlag"], protocol::ACK_OK) << params.at("id") << ": " << reply["reason"];
        }
        return friends;
    }

    const std::string m_folder = testing::TempDir() + "keltra-times-" + secrets::randomId();
    const std::string m_path = (std::filesystem::create_directories(m_folder), m_folder + "/server.db");
};

TEST_F(SavedTimesTest, AGamePlayedPast2038OrAtTheEpochOpensAgainAndPlaysOn) {
    const struct {
        const char* what;
        std::int64_t first;
        std::int64_t then;
    } cases[] = {{"past 2038, then at the present", kPast2038Ms, kPresent}, {"at the epoch, twice", 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::filesystem::remove(m_path);
        const Json::Value friends = playAt(each.first);
        const Json::Value again = playAt(each.then);
        ASSERT_FALSE(again.empty());
        EXPECT_EQ(again.size(), friends.size()) << "no friend is lost";
    }
}

}  // namespace
}  // namespace server
