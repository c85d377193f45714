// A count that a request carries is refused out of its range before any rule adds to it or loops over it.
#include <time.h>

#include "server/model/Ledger.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

using CountsTest = RulesTest;

/// The processor time that this thread has taken, in seconds: what a rule costs, however busy the machine.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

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
            // A loop over the count would take seconds of the processor; a refusal takes a moment of it.
            const double start = threadSeconds();
            EXPECT_EQ(send(command, params)["ackMsgFlag"], protocol::ACK_BAD_PARAMETER)
                << command << " " << count;
            EXPECT_LT(threadSeconds() - start, 1) << command << " " << count;
        }
    }
    EXPECT_EQ(m_server.roleState(m_roleId), before);
}

}  // namespace
}  // namespace server
