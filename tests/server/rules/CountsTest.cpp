// A count that a request carries is refused out of its range before any rule adds to it or loops over it.
#include <chrono>

#include "server/model/Ledger.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using CountsTest = RulesTest;

TEST_F(CountsTest, ABadCountIsRefusedAtOnceAndChangesNothing) {
    playReadyRole();
    // Once the cat has been used, the largest count overflowed the uses of the day and looped for ever.
    ASSERT_EQ(send("fortuneCat", {{"count", "1"}})["ackMsgFlag"], protocol::ACK_OK);

    const std::pair<const char*, protocol::ParamMap> commands[] = {
        {"fortuneCat", {}},
        {"arenaSupply", {}},
        {"rewardTaskAcceptSupply", {}},
        {"robSupply", {}},
        {"shopping", {{"goodsID", "301"}}},
        {"addCell", {{"type", "0"}}},
        {"sweep", {{"mID", "stage11_1"}}},
    };
    const char* const badCounts[] = {"0", "-1", "2147483647", "2147483646", "100000000000000000000", "three"};
    const Json::Value before = m_server.roleState(m_roleId);
    for (const auto& [command, others] : commands) {
        for (const char* count : badCounts) {
            protocol::ParamMap params = others;
            params[std::string(command) == "sweep" ? "totalTimes" : "count"] = count;
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(send(command, params)["ackMsgFlag"], protocol::ACK_BAD_PARAMETER)
                << command << " " << count;
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1))
                << command << " " << count;
        }
    }
    EXPECT_EQ(m_server.roleState(m_roleId), before);
}

}  // namespace
}  // namespace server
