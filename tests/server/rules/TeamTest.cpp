/*
 * Plays the client against the rules server and checks which seatings it keeps, how the next
 * battle uses them and when a teammate may leave. Each test starts a role, sends requests and
 * compares the replies with a fresh login, which shows what was really kept. The last test sets up
 * a running training and a full bag through apply, which changes the models directly instead of
 * sending a request.
 */
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Formation.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class TeamRulesTest : public RulesTest {
protected:
    /// The ids on the seats, in their order.
    std::vector<std::string> seated() {
        std::vector<std::string> ids;
        // The list is copied into a value of its own, which the loop keeps alive; a reference into
        // a temporary reply would dangle.
        for (const Json::Value& id : Json::Value(login()["formationList"])) {
            if (id != Formation::kEmptySeat) ids.push_back(id.asString());
        }
        return ids;
    }

    static bool isRefused(const Json::Value& reply) { return reply["ackMsgFlag"].asInt() != 0; }
};

TEST_F(TeamRulesTest, OnlyAFormationThatTheLevelAllowsIsKept) {
    playBeginner();
    const std::string id = seated().front();
    const Json::Value before = login()["formationList"];
    // In turn: nobody seated, the first seat taken, the same teammate twice, an unknown id, and
    // two entries instead of nine.
    for (const std::string& formation : std::vector<std::string>{
             "-1,-1,-1,-1,-1,-1,-1,-1,-1",
             id + ",-1,-1,-1,-1,-1,-1,-1,-1",
             "-1," + id + ",-1,-1," + id + ",-1,-1,-1,-1",
             "-1,stranger,-1,-1,-1,-1,-1,-1,-1",
             "-1," + id,
         }) {
        EXPECT_TRUE(isRefused(send("setFormation", {{"formation", formation}}))) << formation;
    }
    EXPECT_EQ(login()["formationList"], before);

    const Json::Value reply = send("setFormation", {{"formation", "-1,-1,-1,-1,-1,-1,-1," + id + ",-1"}});
    EXPECT_EQ(reply["formationList"][7], id);
    EXPECT_EQ(reply["roleFightValue"], login()["roleFightValue"]);
    // The teammate is now the only one seated, and can be neither fired nor sent ashore.
    EXPECT_TRUE(isRefused(send("fire", {{"pID", id}})));
    EXPECT_TRUE(isRefused(send("rank", {{"pID", id}, {"type", "0"}})));
}

TEST_F(TeamRulesTest, TheNextBattleIsFoughtInTheNewFormation) {
    playReadyRole();
    const std::vector<std::string> before = seated();
    send("setFormation", {{"formation", "-1,-1,-1,-1," + before[0] + ",-1,-1,-1,-1"}});
    const Json::Value lineUp = send("doMission", {{"mID", "stage01_1"}})["selfList"];
    // More than one was seated before, so a single fighter proves that the new formation was used.
    ASSERT_GT(before.size(), 1u);
    ASSERT_EQ(lineUp.size(), 1u);
    EXPECT_EQ(lineUp[0]["fPos"], 5);  // a record counts the seats from 1
}

TEST_F(TeamRulesTest, WhoeverGoesAshoreLeavesSeatAndEquipmentBehindAndCanReturn) {
    playReadyRole();
    const std::string id = seated().front();
    const Json::Value before = login();
    EXPECT_TRUE(isRefused(send("rank", {{"pID", id}, {"type", "1"}})));

    const Json::Value reply = send("rank", {{"pID", id}, {"type", "0"}});
    EXPECT_EQ(reply["ranks"], 0);
    EXPECT_FALSE(contains(reply["formationList"], id));
    EXPECT_LT(reply["roleFightValue"], before["roleFightValue"]);
    ASSERT_FALSE(reply["unloadEquipList"].empty());
    EXPECT_EQ(login()["kitbagList"].size(), before["kitbagList"].size() + reply["unloadEquipList"].size());

    EXPECT_EQ(send("rank", {{"pID", id}, {"type", "1"}})["ranks"], 1);
}

TEST_F(TeamRulesTest, TrainingOrAFullBagKeepsATeammate) {
    playReadyRole();
    const std::string id = seated().front();
    // The end of a training is kept in seconds, while the test's clock counts milliseconds.
    apply([&](Command& command) { Crew(command).get(id).trainingEnds = m_nowMs / 1000 + kHour; });
    EXPECT_EQ(send("fire", {{"pID", id}})["fireState"], 1);

    // The training must be over first, or the answer could not be put down to the full bag.
    wait(kHour);
    apply([](Command& command) { Bag(command).add("jswq_01", Bag(command).freeCells()); });
    EXPECT_EQ(send("fire", {{"pID", id}})["kitbagFull"], 1);
    EXPECT_EQ(seated().front(), id);
}

}  // namespace
}  // namespace server
