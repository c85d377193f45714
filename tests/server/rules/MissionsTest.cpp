/*
 * Checks missions, sweeps, the friend who comes to help, and bounties, by sending commands and
 * reading their replies. The largest test plays the whole story: before each fight tidyUp brings
 * the role into the state of a modest player, so a lost story points to the balance of the tables.
 * The other tests set up one condition, often through apply, and check the refusal or reward that
 * follows. What is limited to once a day is tried again after waiting a day.
 */
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Formation.h"
#include "server/model/Friends.h"
#include "server/model/Ledger.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"

namespace server {
namespace {

class MissionRules : public RulesTest {
protected:
    static int ack(const Json::Value& reply) { return reply["ackMsgFlag"].asInt(); }
    Json::Value fight(const std::string& id) { return send("doMission", {{"mID", id}}); }
    Json::Value sweep(const std::string& id, int times) {
        return send("sweep", {{"mID", id}, {"totalTimes", std::to_string(times)}});
    }

    /// Gear that is one grade behind the teammate's level, strengthened halfway.
    static void outfit(Command& command, Teammate& teammate) {
        // Indexed by occupation() - 1, so the occupations have to run from 1 to 4.
        constexpr const char* kWeapons[] = {"jswq", "qswq", "xzwq", "hzwq"};
        // Level 37 gives 37 / 10 = 3 and so "_03"; levels below 10 are lifted to grade 1. The
        // fixed zero fits grades of one digit, that is levels below 100.
        const std::string grade = "_0" + std::to_string(std::max(1, teammate.level / 10));
        for (const char* kind : {kWeapons[teammate.occupation() - 1], "mzfj", "yffj", "xzfj"}) {
            // The gear is strengthened to half the level: 18 at level 37.
            teammate.wear(Item::create(command, kind + grade, 1, teammate.level / 2));
        }
    }

    /// What a modest player does between missions: claims the tasks, and seats and equips commoners.
    void tidyUp() {
        // The copy keeps the list alive for the loop. A reference into login()'s temporary reply
        // would dangle once the reply is gone.
        for (const Json::Value& task : Json::Value(login()["taskList"])) {
            // A true state marks a task that is done and waits to be claimed.
            if (task["state"].asBool()) send("completeTask", {{"taskID", task["resID"].asString()}});
        }
        apply([](Command& command) {
            // Refills the power, so that the many fights never fail for want of it.
            Wallet(command).set(Currency::Power, 100);
            // Empties the bag, so that what is won along the story does not fill it.
            Bag bag(command);
            for (const Item& item : bag.items()) bag.remove(item.toJson()["pos"].asInt());

            Formation formation(command);
            for (const Json::Value& seat : formation.limits()["seats"]) {
                // limits() may offer more seats than the role may fill yet: num is how many
                // members are allowed.
                if (formation.members().size() >= formation.limits()["num"].asUInt()) break;
                if (formation.toJson()[seat.asInt()] != Formation::kEmptySeat) continue;
                Teammate recruit = Crew(command).recruit(Teammate::roll(command, "adv_rogue_1"));
                // A recruit is raised to the captain's own level before taking a seat, and its
                // gear below depends on that level.
                recruit.level = command.role().level();
                formation.seat(seat.asInt(), recruit.id());
            }
            // Everyone is fitted out anew each time, since levels rise between missions and the
            // gear follows them.
            for (Formation::Place& place : formation.members()) outfit(command, place.teammate);
        });
    }
};

TEST_F(MissionRules, TheStoryCanBeWonInOrderWithoutGrinding) {
    playBeginner();
    for (const Json::Value& stage : tables().table("mission")) {
        for (const Json::Value& mission : stage["missions"]) {
            const std::string id = mission["resID"].asString();
            // These missions are not part of the story and would not be open in this order.
            if (id.starts_with("stagejy")) continue;
            int attempts = 0;
            Json::Value reply;
            // Up to five attempts, each after a new tidyUp. After the fifth loss attempts reaches
            // 5 and the loop ends, and the check below it fails the test.
            do {
                tidyUp();
                reply = fight(id);
                // A refused fight would also read as not won, so it is told apart from a lost one
                // here.
                ASSERT_EQ(ack(reply), protocol::ACK_OK) << id << ": " << reply["reason"].asString();
            } while (!reply["win"].asBool() && ++attempts < 5);
            ASSERT_TRUE(reply["win"].asBool()) << id;
        }
    }
    tidyUp();
    EXPECT_EQ(login()["bestOcean"].size(), 5u);
}

TEST_F(MissionRules, RefuseWhatIsNotOpen) {
    playBeginner();
    EXPECT_EQ(ack(fight("stage01_2")), protocol::ACK_NOT_ALLOWED);
    EXPECT_EQ(ack(fight("stagejy_1")), protocol::ACK_NOT_ALLOWED);
    EXPECT_NE(ack(fight("nowhere")), protocol::ACK_OK);
    EXPECT_EQ(ack(send("completeTask", {{"taskID", "quest_zx_01"}})), protocol::ACK_NOT_ALLOWED);
    EXPECT_EQ(sweep("stage01_1", 1)["fail"], 1);
    EXPECT_EQ(send("reJyMission")["fail"], 1);
    EXPECT_EQ(send("quickComplete")["fail"], 1);
    EXPECT_EQ(send("rewardTaskAcceptSupply", {{"count", "1"}})["fail"], 1);
    // This mission is open to a beginner, so the refusal comes from the power alone: 4 is too
    // little for it.
    apply([](Command& command) { Wallet(command).set(Currency::Power, 4); });
    EXPECT_EQ(ack(fight("stage01_1")), protocol::ACK_CANNOT_AFFORD);
}

TEST_F(MissionRules, TheClosestFriendSupportsTheFirstMissionOfTheDay) {
    playReadyRole();
    std::string closest;
    int relation = 0;
    std::string name;
    apply([&](Command& command) {
        const Friends friends(command);
        closest = friends.closest();
        relation = friends.relation(closest);
        name = command.realm().role(closest).name();
        // The closest friend is the one whose intimacy no other friend exceeds.
        for (const std::string& rid : command.state()["friends"].getMemberNames())
            EXPECT_LE(friends.intimacy(rid), friends.intimacy(closest));
    });
    // Support starts at relation 2, so the ready role has to have such a friend.
    ASSERT_GE(relation, 2);

    const Json::Value supported = fight("stage01_1");
    EXPECT_EQ(supported["friendName"], name);
    EXPECT_NE(supported["friendImg"].asInt(), 0);
    EXPECT_EQ(supported["relation"], relation);
    // The bonus is text, five percent for each step of relation: "10%" at relation 2.
    EXPECT_EQ(supported["supportValue"], std::to_string(relation * 5) + "%");
    // The day's support is spent on the first fight and comes back a day later.
    EXPECT_FALSE(fight("stage01_1").isMember("friendImg"));
    wait(24 * kHour);
    EXPECT_EQ(fight("stage01_1")["friendName"], name);

    // A mere acquaintance does not come.
    wait(24 * kHour);
    apply([&](Command& command) {
        Friends friends(command);
        // getMemberNames returns a list of its own, so parting from friends does not disturb the
        // loop. Those who stay are below relation 2.
        for (const std::string& rid : command.state()["friends"].getMemberNames()) {
            if (friends.relation(rid) >= 2) friends.part(command.realm().role(rid));
        }
    });
    EXPECT_FALSE(fight("stage01_1").isMember("friendImg"));
}

// The ready role's closest friend is a seeded character, which stands in for another player: whatever picture
// the player chooses, the friend who comes shows its own or, where they are the same, another.
TEST_F(MissionRules, NoSupportingFriendWearsTheRolesOwnPicture) {
    playReadyRole();
    Json::Value theirs;
    apply([&](Command& command) {
        const Role& closest = command.realm().role(Friends(command).closest());
        ASSERT_TRUE(closest.isSeeded());
        theirs = closest.state["imgID"];
    });
    // Tries each picture a role can choose, so one of the rounds may meet the friend's own.
    for (int own = 1; own <= kRolePictures; ++own) {
        apply([&](Command& command) {
            command.state()["imgID"] = own;
            // Each round costs power, so it is refilled before the fight.
            Wallet(command).set(Currency::Power, 100);
        });
        const Json::Value supported = fight("stage01_1");
        ASSERT_TRUE(supported.isMember("friendImg")) << "picture " << own;
        EXPECT_NE(supported["friendImg"], own);
        // The friend changes picture just for the clash and otherwise keeps its own.
        if (theirs != own) EXPECT_EQ(supported["friendImg"], theirs) << "picture " << own;
        // Support comes once a day, so each picture needs a new one.
        wait(24 * kHour);
    }
}

TEST_F(MissionRules, ASweepDropsNoMoreTaskItemsThanAreNeeded) {
    playReadyRole();
    EXPECT_EQ(ack(sweep("stage11_1", 0)), protocol::ACK_BAD_PARAMETER);
    EXPECT_EQ(ack(sweep("stage12_2", 1)), protocol::ACK_NOT_ALLOWED);
    EXPECT_EQ(ack(sweep("stagejy_1", 1)), protocol::ACK_NOT_ALLOWED);
    // Fifteen runs could drop more, but the bells stop at the three that the task asks for.
    sweep("stage11_1", 15);
    apply([](Command& command) { EXPECT_EQ(Bag(command).count("RW_bell"), 3); });

    // Completing the task takes the bells, so none are left and it cannot be claimed again.
    EXPECT_EQ(send("completeTask", {{"taskID", "quest_fz_14"}})["collectItemList"][0]["count"], 0);
    EXPECT_EQ(ack(send("completeTask", {{"taskID", "quest_fz_14"}})), protocol::ACK_NOT_ALLOWED);
}

TEST_F(MissionRules, AnAcceptedBountyOutlastsTheOfferAndPaysOnce) {
    playReadyRole();
    const auto accept = [this](const char* slot) {
        return send("acceptRewardTask", {{"type", "0"}, {"taskNum", slot}});
    };
    const auto offer = [this] { return send("rewardTaskInfo", {{"type", "0"}})["taskList"]; };
    offer();
    const Json::Value id = accept("2")["taskID"];
    // While one bounty is accepted, a second one is refused.
    EXPECT_EQ(ack(accept("1")), protocol::ACK_NOT_ALLOWED);

    wait(2 * kHour);
    // After two hours the accepted bounty still holds its slot. The slot number is also its index
    // in the list.
    EXPECT_EQ(offer()[2]["resID"], id);
    EXPECT_EQ(send("quickComplete")["taskID"], id);
    // State 2 marks a bounty that is finished and paid, which can be neither accepted nor
    // completed again.
    EXPECT_EQ(offer()[2]["state"], 2);
    EXPECT_EQ(ack(accept("2")), protocol::ACK_NOT_ALLOWED);
    EXPECT_EQ(ack(send("quickComplete")), protocol::ACK_NOT_ALLOWED);
    EXPECT_EQ(login()["rtComplete"], 9);
}

}  // namespace
}  // namespace server
