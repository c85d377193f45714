/*
 * Plays land and sea fights against the real rule tables and checks how hard they are and what
 * their replies record. The balance tests repeat one fight kTries times through percentWon and
 * compare the share of wins with a loose bound, so a single unlucky fight does not fail them. The
 * remaining tests read the reply of a fight as a client would: they replay the recorded losses, or
 * look at which parts of the reply are present. A test must choose its role with playBeginner or
 * playReadyRole before it fights, since the crew and the flagship come from that role.
 */
#include "server/battle/Boarding.h"
#include "server/battle/LandBattle.h"
#include "server/battle/SeaBattle.h"
#include "server/model/Fleet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

constexpr int kTries = 40;

class BattlesTest : public RulesTest {
protected:
    // All the tries run inside one command, and each true result adds 1 to the count.
    int percentWon(const std::function<bool(Command&)>& fight) {
        int won = 0;
        apply([&](Command& command) {
            for (int i = 0; i < kTries; ++i) won += fight(command);
        });
        // Integer division rounds down: 39 wins of 40 give 97 and 38 give 95, so a bound of 95
        // forgives two lost fights, while 100 forgives none.
        return won * 100 / kTries;
    }

    int percentWonOnMission(int stage, int index) {
        return percentWon([=](Command& command) {
            const Json::Value& mission = command.tables().table("mission")[stage]["missions"][index];
            return fightOnLand(command, crewLineUp(command), missionLineUp(command.tables(), mission)).won;
        });
    }

    int percentWonAtSea(const std::string& monster) {
        return percentWon([&](Command& command) {
            return fightAtSea(command, flagship(command), seaMonster(command.tables(), monster));
        });
    }
};

TEST_F(BattlesTest, ABeginnerBeatsTheFirstFoesButNotTheFirstBoss) {
    playBeginner();
    EXPECT_EQ(percentWonOnMission(0, 0), 100);
    EXPECT_GE(percentWonOnMission(0, 1), 95);
    EXPECT_LE(percentWonOnMission(0, 5), 10);
    EXPECT_GE(percentWonAtSea("sea_raider1"), 60);
    EXPECT_LE(percentWonAtSea("sea_zhangyu"), 10);
}

TEST_F(BattlesTest, TheReadyRoleBeatsItsNextMissionAndItsSea) {
    playReadyRole();
    EXPECT_GE(percentWonOnMission(3, 5), 80);
    EXPECT_GE(percentWonAtSea("sea_zhangyu"), 80);
}

TEST_F(BattlesTest, ASeaRecordsLossesAddUpToItsWinner) {
    playReadyRole();
    for (int i = 0; i < kTries; ++i) {
        const Json::Value reply = apply([](Command& command) {
            Warship own = flagship(command);
            // The foe is copied before the trap is set, so trapPercent differs between two
            // otherwise equal ships until each gets its own figurehead.
            Warship foe = own;
            own.trapPercent = 10;
            own.figurehead = {"skill_ship07", 25, 30};
            foe.figurehead = {"skill_ship08", 25, 30};
            fightAtSea(command, own, foe);
        });
        std::map<std::string, int> hp{{"own", reply["lShip"]["hp"].asInt()},
                                      {"foe", reply["rShip"]["hp"].asInt()}};
        ASSERT_LT(hp["own"], hp["foe"]);
        for (const Json::Value& round : reply["roundLst"]) {
            // Both ships must still be afloat when a round begins, so a record that runs on after
            // a sinking fails here.
            ASSERT_GT(std::min(hp["own"], hp["foe"]), 0);
            // A round lists no hits exactly when its noF flag is 1.
            ASSERT_EQ(round["suaBeanLst"].empty(), round["saBean"]["noF"] == 1);
            // The acting ship can lose hit points in its own round too, so its loseHp is
            // subtracted as well as the hpLose of each ship that was hit.
            hp[round["saBean"]["sID"].asString()] -= round["saBean"]["loseHp"].asInt();
            for (const Json::Value& hit : round["suaBeanLst"])
                hp[hit["sID"].asString()] -= hit["hpLose"].asInt();
        }
        // The loser must end at exactly 0, not below it: a last hit may record no more than the
        // hit points that were left.
        EXPECT_EQ(hp[reply["shipWin"] == SHIP_WON ? "foe" : "own"], 0);
    }
}

TEST_F(BattlesTest, RaidersBoardOnlyAfterWinningAtSea) {
    playBeginner();
    for (const char* ship : {"sea_raider1", "sea_raider5"}) {
        const Json::Value reply = apply([=](Command& command) { fightRaiders(command, ship); });
        // Both outcomes at sea are accepted; what must hold is that the land rounds are there
        // exactly when the role's ship lost.
        EXPECT_EQ(reply.isMember("round"), reply["shipWin"] == SHIP_LOST) << ship;
    }
}

TEST_F(BattlesTest, ARivalWithoutAShipIsBoardedAtOnce) {
    playReadyRole();
    const Json::Value reply = apply([](Command& command) {
        Role& rival = *command.realm().findRoleByName("Barnaby");
        Command theirs = command.as(rival);
        // The fleet is opened through the rival's command, so the ships scrapped are the rival's
        // and not those of the player.
        for (const Ship& ship : Fleet(theirs).all()) Fleet(theirs).scrap(ship.id());
        fightRole(command, rival);
    });
    EXPECT_EQ(reply["shipWin"], SHIP_UNOPPOSED);
    EXPECT_FALSE(reply.isMember("roundLst"));
    EXPECT_EQ(reply["win"], 1);
}

}  // namespace
}  // namespace server
