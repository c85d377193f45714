/*
 * Follows the guided story of a new role: which task comes after which, what each reward opens,
 * and which lessons are finished by an action or by a lost fight. Most tests start with
 * playBeginner() and jump to a point of the story with putAt(), which takes the saved step, the
 * held tasks, their progress and a level. They then send the client's request and look at the
 * events pushed in its reply, or read the role again through login(). One test plays the tasks in
 * a row without any jump, so there each reward has to bring what the next lesson needs.
 */
#include <map>

#include "server/model/Bag.h"
#include "server/model/Captain.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"
#include "tests/server/RulesTest.h"
#include "tests/server/StoryPoints.h"

namespace server {
namespace {

// Has the jump to a story point and the readers of tasks and settings that the tests share.
class StoryRules : public RulesTest {
protected:
    StoryRules() : RulesTest(/*guidedFirstSteps=*/true) {}

    // The free function needs its namespace here: inside the class the plain name finds this
    // member, which takes only the point. Holding the point by reference is enough, as the command
    // is done when apply() returns.
    void putAt(const StoryPoint& point) {
        apply([&point](Command& command) { server::putAt(command, point); });
    }

    std::vector<std::string> heldTasks() {
        std::vector<std::string> held;
        const Json::Value state = login();
        for (const Json::Value& task : state["taskList"]) held.push_back(task["resID"].asString());
        return held;
    }

    // A setting that was never stored reads as an empty string, so it differs from both "0" and
    // "1".
    std::string setting(const std::string& name) { return login()["clientSet"][name].asString(); }

    // Gives the ids of the tasks that this one reply pushes, in the order of the events. Tasks
    // that the role held before are not among them.
    static std::vector<std::string> addedTasks(const Json::Value& reply) {
        std::vector<std::string> added;
        for (const Json::Value& event : events(reply, SVREVT_TASK_ADDED))
            added.push_back(event["taskID"].asString());
        return added;
    }
};

TEST_F(StoryRules, ANewRoleStartsAtTheFirstStepOnALoanedShip) {
    playBeginner();
    const Json::Value state = login();
    EXPECT_EQ(heldTasks(), std::vector<std::string>{"quest_yd_01"});
    // A missing member and a stored "0" are different answers: newbieStep and guidTask5 must be
    // absent, while guidTask2 must be there with "0".
    EXPECT_FALSE(state["clientSet"].isMember("newbieStep")) << "the tutorial begins at step 0";
    EXPECT_EQ(state["clientSet"]["guidTask2"], "0");
    EXPECT_FALSE(state["clientSet"].isMember("guidTask5"));
    apply([](Command& command) {
        const std::vector<Ship> ships = Fleet(command).all();
        // The size is asserted because ships[0] follows. A failed ASSERT leaves only the lambda,
        // and the test itself would go on.
        ASSERT_EQ(ships.size(), 1u);
        EXPECT_EQ(ships[0].name.get(), "Old Admiral");
        EXPECT_EQ(Fleet(command).inUse()->id(), ships[0].id());
        EXPECT_GT(Wallet(command).balance(Currency::Food), 0);
        EXPECT_GT(Wallet(command).balance(Currency::Endurance), 0);
    });
}

TEST_F(StoryRules, TheReadyRoleAndTheSeededCharactersSkipTheTutorial) {
    playReadyRole();
    EXPECT_EQ(setting("newbieStep"), "426");
    // Only the quest_yd tasks are ruled out; the role may well hold others.
    for (const std::string& id : heldTasks()) EXPECT_FALSE(id.starts_with("quest_yd")) << id;

    playBeginner();
    apply([](Command& command) {
        // Counts the seeded roles, because without any the loop would check nothing and still
        // pass.
        int seeded = 0;
        for (const Role* role : command.realm().roles()) {
            if (!role->isSeeded()) continue;
            ++seeded;
            EXPECT_FALSE(role->state["tasks"].isMember("quest_yd_01")) << role->state["name"];
        }
        EXPECT_GT(seeded, 0);
    });
}

TEST_F(StoryRules, TheFirstRewardTradesTheLoanedShipForTheRolesOwnInTheSameReply) {
    playBeginner();
    // The number under a task's id is its progress. Writing it here saves playing the task before
    // its reward is claimed.
    apply([](Command& command) { command.state()["tasks"]["quest_yd_01"] = 2; });
    const Json::Value reply = send("completeTask", {{"taskID", "quest_yd_01"}});
    ASSERT_EQ(reply["ackMsgFlag"], 0) << reply;

    // The position in the event list is left open, so the event is found by its member. The
    // iterator points into reply, which has to stay alive as long as pushed is used.
    const auto pushed = std::ranges::find_if(
        reply["svrEvtLst"], [](const Json::Value& event) { return event.isMember("newShip"); });
    ASSERT_NE(pushed, reply["svrEvtLst"].end()) << reply;
    EXPECT_EQ((*pushed)["newShip"]["name"], "Petrel");
    apply([&pushed](Command& command) {
        const std::vector<Ship> ships = Fleet(command).all();
        // Still one ship, although a new one came: the loaned one must have gone in the same step.
        ASSERT_EQ(ships.size(), 1u);
        EXPECT_EQ(Fleet(command).inUse()->id(), (*pushed)["newShip"]["sID"].asString());
    });
    const std::vector<std::string> added = addedTasks(reply);
    // Searched for rather than compared as a whole, since the reward may bring other tasks too.
    EXPECT_NE(std::ranges::find(added, "quest_yd_02"), added.end()) << reply["svrEvtLst"];
    EXPECT_EQ(setting("guidTask2"), "1") << "the pub opens as the second task arrives";
}

TEST_F(StoryRules, GuideTasksFollowTheOrderOfTheSteps) {
    // Each finished task's reward brings the next; the two tasks that a defeat brings are not among them.
    const std::pair<const char*, const char*> kNext[] = {
        {"quest_yd_03", "quest_yd_04"}, {"quest_yd_04", "quest_yd_06"}, {"quest_yd_09", "quest_yd_10"},
        {"quest_yd_10", "quest_yd_11"}, {"quest_yd_11", "quest_yd_13"}, {"quest_lv_03", "quest_yd_08"},
    };
    playBeginner();
    for (const auto& [task, next] : kNext) {
        // Each pair is set up anew, so a pair does not depend on the one before it. Progress 1
        // stands for the finished task, and one level serves all the pairs.
        putAt({.savedStep = 0, .held = {task}, .process = 1, .level = 30});
        const Json::Value reply = send("completeTask", {{"taskID", task}});
        const std::vector<std::string> added = addedTasks(reply);
        EXPECT_NE(std::ranges::find(added, next), added.end()) << task << " brought " << reply["svrEvtLst"];
        // These two tasks may only come through noteDefeat(), never as part of a reward.
        for (const char* never : {"quest_yd_05", "quest_yd_12"})
            EXPECT_EQ(std::ranges::find(added, never), added.end());
    }
}

TEST_F(StoryRules, TheRewardsOnTheWayOpenEachLessonsFeatureInTime) {
    // The guide tasks in the order of their lessons, with the feature that a lesson needs open.
    const std::pair<const char*, const char*> kLessons[] = {
        {"quest_yd_01", ""},          {"quest_yd_02", ""},          {"quest_yd_03", ""},
        {"quest_yd_04", ""},          {"quest_yd_05", "intensify"}, {"quest_yd_06", "formation"},
        {"quest_yd_09", ""},          {"quest_yd_10", ""},          {"quest_yd_11", ""},
        {"quest_yd_12", ""},          {"quest_yd_13", ""},          {"quest_yd_14", ""},
        {"quest_lv_01", ""},          {"quest_lv_03", ""},          {"quest_yd_08", ""},
        {"quest_lv_04", "formation"}, {"quest_lv_16", "friend"},
    };
    // A lost fight brings the second of each pair, and the first is finished after it.
    const std::map<std::string, std::string> kResumedAfter = {{"quest_yd_05", "quest_yd_04"},
                                                              {"quest_yd_12", "quest_yd_11"}};
    playBeginner();
    // No putAt() in this loop: the state grows from task to task, and the order of the table
    // matters. A reward that fails to bring its task or feature shows at the lesson that needs it.
    for (const auto& [task, feature] : kLessons) {
        apply([task, feature](Command& command) {
            Tasks tasks(command);
            // A task that no reward has brought must come from a lost fight. Its own record names
            // the foe in lostTo, and noteDefeat() is told of that foe; if the task is still not
            // held, the chain is broken.
            if (!tasks.holds(task))
                tasks.noteDefeat(command.tables().record("task", task)["lostTo"].asString());
            ASSERT_TRUE(tasks.holds(task)) << task;
            // Checked before the task is completed, since the feature has to be open during the
            // lesson. An empty string, whose first character is the terminator, means that no
            // feature is needed.
            if (*feature) EXPECT_TRUE(Captain(command).hasFeature(feature)) << feature << " for " << task;
            command.state()["tasks"][task] = command.tables().record("task", task)["needNum"];
        });
        // The first of a pair stays held here, because the defeat brings its task only while this
        // one is held. So quest_yd_04 is passed over, the lost fight brings quest_yd_05, that one
        // is completed, and only then quest_yd_04, whose reward brings quest_yd_06 for the next
        // round.
        if (std::ranges::any_of(kResumedAfter, [&](const auto& pair) { return pair.second == task; }))
            continue;
        // An assertion, as the later lessons make no sense after a reward that was refused.
        ASSERT_EQ(send("completeTask", {{"taskID", task}})["ackMsgFlag"], 0) << task;
        if (const auto resumed = kResumedAfter.find(task); resumed != kResumedAfter.end()) {
            ASSERT_EQ(send("completeTask", {{"taskID", resumed->second}})["ackMsgFlag"], 0)
                << resumed->second;
        }
    }
}

TEST_F(StoryRules, TheFirstFightForTheSecondMissionIsLostAndBringsStrengthening) {
    playBeginner();
    putAt({.savedStep = 105, .held = {"quest_yd_04"}, .level = 3});
    apply([](Command& command) { Wallet(command).set(Currency::Power, 50); });

    Json::Value reply = send("doMission", {{"mID", "stage01_2"}});
    ASSERT_EQ(reply["ackMsgFlag"], 0) << reply;
    EXPECT_EQ(reply["win"].asInt(), 0) << "a planned defeat";
    // The whole list is compared, so the defeat must bring this task and no other.
    EXPECT_EQ(addedTasks(reply), std::vector<std::string>{"quest_yd_05"})
        << "pushed in the battle's own reply";

    // The rematch meets the mission's own foes, and brings nothing more.
    reply = send("doMission", {{"mID", "stage01_2"}});
    // How the rematch ends is left open. With quest_yd_05 already brought, the mission waits for
    // no further defeat, whatever the result.
    EXPECT_TRUE(addedTasks(reply).empty());
    apply([](Command& command) { EXPECT_FALSE(Tasks(command).awaitsDefeat("stage01_2")); });
}

TEST_F(StoryRules, ADefeatBringsItsTaskOnlyWhileTheTaskBeforeItIsHeld) {
    struct Case {
        const char* foe;
        const char* held;
        const char* brought;  ///< null for none
    };
    // Two cases bring a task. The others miss by one thing each: the right foe with the wrong task
    // held, the right task with another foe, and an empty name, which must not match anything.
    const Case kCases[] = {
        {"stage01_2", "quest_yd_04", "quest_yd_05"},
        {"sea_raider2", "quest_yd_11", "quest_yd_12"},
        {"sea_raider2", "quest_yd_10", nullptr},
        {"stage01_1", "quest_yd_04", nullptr},
        {"", "quest_yd_04", nullptr},
    };
    playBeginner();
    for (const Case& each : kCases) {
        putAt({.savedStep = 0, .held = {each.held}, .level = 20});
        const Json::Value reply = apply([&each](Command& command) {
            // Asked first, because noting the defeat changes the answer.
            EXPECT_EQ(Tasks(command).awaitsDefeat(each.foe), each.brought != nullptr) << each.foe;
            // Noted twice on purpose: the second defeat must add nothing, as the list below has
            // one entry at most.
            Tasks(command).noteDefeat(each.foe);
            Tasks(command).noteDefeat(each.foe);
        });
        // The null is tested before a string is made of it, since std::string must not be built
        // from a null pointer.
        EXPECT_EQ(addedTasks(reply),
                  each.brought ? std::vector<std::string>{each.brought} : std::vector<std::string>{})
            << each.foe << " while holding " << each.held;
    }
}

TEST_F(StoryRules, TheServerKeepsTheGuideFlagsThatTheClientRaises) {
    // The number in a flag need not be that of its task: quest_yd_10 raises guidTask11.
    const std::pair<const char*, const char*> kFlags[] = {
        {"quest_yd_05", "guidTask5"},  {"quest_yd_09", "guidTask9"},  {"quest_yd_10", "guidTask11"},
        {"quest_yd_12", "guidTask12"}, {"quest_lv_01", "levelTask1"}, {"quest_lv_03", "levelTask3"},
    };
    playBeginner();
    for (const auto& [task, flag] : kFlags) {
        putAt({.savedStep = 0, .held = {task}, .process = 9, .level = 30});
        // Makes sure that the flag is not up yet, so that the check after the request shows the
        // work of the completion. An absent flag passes as well as "0".
        EXPECT_NE(setting(flag), "1") << flag;
        send("completeTask", {{"taskID", task}});
        EXPECT_EQ(setting(flag), "1") << task;
    }
}

TEST_F(StoryRules, TheSeniorRefreshOfTheHeroLessonOffersAHeroThatItsPrestigePaysForOnThePointedCard) {
    playBeginner();
    constexpr int kAttempts = 60;  // enough for a hero at the other tables to meet the pointed one
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Each attempt goes back to the same point, so that a refresh does not build on the offers
        // of the last one.
        putAt({.savedStep = 126, .held = {"quest_yd_06"}, .level = 10});
        std::int64_t prestige = 0;
        apply([&prestige](Command& command) {
            // One card for each refresh. The prestige is read in the same command, after putAt()
            // and before the request, so it is the balance that the offer has to respect.
            Bag(command).add("GJJJ", 1);
            prestige = Wallet(command).balance(Currency::Prestige);
        });
        const Json::Value reply = send("pubInfo", {{"type", "2"}});
        ASSERT_EQ(reply["ackMsgFlag"], 0) << reply;
        // The guide points at the first table, so the promise holds for index 0 alone; the other
        // tables are only checked for not showing the same hero.
        const Json::Value& pointed = reply["pInfo"][0];
        EXPECT_TRUE(pointed["isSuper"].asBool()) << reply["pInfo"];
        EXPECT_GT(pointed["needPrestige"].asInt(), 0);
        EXPECT_LE(pointed["needPrestige"].asInt(), prestige);
        // Starts at 1, as the pointed table would otherwise be compared with itself.
        for (Json::ArrayIndex other = 1; other < reply["pInfo"].size(); ++other)
            EXPECT_NE(reply["pInfo"][other]["resID"], pointed["resID"])
                << "the pointed hero sits at one table";
    }
}

TEST_F(StoryRules, TheCannonsTaskIsDoneOnMountingAndTheFittingOutBringsItsPlainCopy) {
    playBeginner();
    putAt({.savedStep = 0, .held = {"quest_yd_10"}, .level = 11});
    std::string ship;
    int pos = 0;
    apply([&](Command& command) {
        ship = Fleet(command).inUse()->id();
        // The request needs the cell in which the cannon landed, so it is taken from what add()
        // returns.
        pos = Bag(command, SHIP_BAG).add("shipeq_cannon_02").front().pos;
    });
    EXPECT_EQ(login()["taskList"][0]["process"], 0) << "a cannon in the hold is not yet mounted";
    // The piece is named with the ending "_0", although it was added as "shipeq_cannon_02". The
    // count at the end of the test uses the same longer name for the plain copy.
    const Json::Value reply = send("shipEquipPut", {{"sID", ship},
                                                    {"shipEquipPos", "7"},
                                                    {"type", "1"},
                                                    {"seID", "shipeq_cannon_02_0"},
                                                    {"pos", std::to_string(pos)}});
    ASSERT_EQ(reply["ackMsgFlag"], 0) << reply;
    const std::vector<Json::Value> progress = events(reply, SVREVT_TASK_PROGRESS);
    // One event only: mounting must move this task and nothing else.
    ASSERT_EQ(progress.size(), 1u) << reply;
    EXPECT_EQ(progress[0]["taskID"], "quest_yd_10");

    // The defeat that brings the fitting-out hands over the plain copy that its upgrade takes.
    putAt({.savedStep = 0, .held = {"quest_yd_11"}, .level = 12});
    const Json::Value brought = apply([](Command& command) { Tasks(command).noteDefeat("sea_raider2"); });
    EXPECT_EQ(addedTasks(brought), std::vector<std::string>{"quest_yd_12"});
    // The cannon from above was mounted and has left the hold, so the one counted here is the copy
    // that came with the task.
    apply([](Command& command) { EXPECT_EQ(Bag(command, SHIP_BAG).count("shipeq_cannon_02_0"), 1); });
}

TEST_F(StoryRules, TheHeroLessonArrivesWithTheWineCardThatOldTobinHandsOver) {
    playBeginner();
    putAt({.savedStep = 0, .held = {"quest_yd_04"}, .process = 1, .level = 10});
    int before = 0;
    // Counted beforehand, so that the test does not depend on how many cards the role has at this
    // point.
    apply([&before](Command& command) { before = Bag(command).count("GJJJ"); });
    const Json::Value reply = send("completeTask", {{"taskID", "quest_yd_04"}});
    ASSERT_EQ(reply["ackMsgFlag"], 0) << reply;
    const std::vector<std::string> added = addedTasks(reply);
    ASSERT_NE(std::ranges::find(added, "quest_yd_06"), added.end()) << reply["svrEvtLst"];
    // Exactly one more: a missing card would leave the lesson without its refresh, and a second
    // would be a gift too many.
    apply([before](Command& command) { EXPECT_EQ(Bag(command).count("GJJJ"), before + 1); });
}

TEST_F(StoryRules, TheLookoutsRewardOpensTheSecondSea) {
    playBeginner();
    putAt({.savedStep = 0, .held = {"quest_yd_14"}, .process = 1, .level = 13});
    const Json::Value reply = send("completeTask", {{"taskID", "quest_yd_14"}});
    ASSERT_EQ(reply["ackMsgFlag"], 0) << reply;
    // The newly opened sea has to be in the reply itself; no further login is made to find it.
    EXPECT_EQ(reply["bestOcean"], "haiyu02");
    const std::vector<std::string> added = addedTasks(reply);
    EXPECT_NE(std::ranges::find(added, "quest_lv_01"), added.end()) << reply["svrEvtLst"];
}

TEST_F(StoryRules, TheRobLessonListsTheWeakestHolderFirst) {
    playBeginner();
    putAt({.savedStep = 351, .held = {"quest_lv_03"}});
    const Json::Value reply = send("findTreasure", {{"treasureID", "bw_2_3"}});
    std::vector<int> levels;
    for (const Json::Value& holder : reply["roleList"]) levels.push_back(holder["level"].asInt());
    // A list of none or one is sorted in any case, so the check below says something only with two
    // or more.
    ASSERT_GT(levels.size(), 1u) << reply;
    // Goes from the lowest level up, and holders of equal level may stand in any order.
    EXPECT_TRUE(std::ranges::is_sorted(levels)) << "the lesson points at the first";
}

TEST_F(StoryRules, RaisingASkillCompletesTheSkillLesson) {
    playBeginner();
    putAt({.savedStep = 373, .held = {"quest_yd_08"}, .level = 30});
    apply([](Command& command) {
        // Clears what could refuse the advance: gold pays for scrolls that are missing, and the
        // teammates' level meets what the next skill level asks for. The task should depend on the
        // lesson's action alone.
        Wallet(command).set(Currency::Gold, 10000);
        for (Teammate& teammate : Crew(command).all()) teammate.level = 30;
    });
    const std::string teammate = login()["partnerList"][0]["pID"].asString();
    const Json::Value reply = send("stuntUpgrade", {{"pID", teammate}, {"type", "0"}});
    ASSERT_EQ(reply["ackMsgFlag"], 0) << reply;
    const std::vector<Json::Value> progress = events(reply, SVREVT_TASK_PROGRESS);
    ASSERT_EQ(progress.size(), 1u) << reply;
    EXPECT_EQ(progress[0]["taskID"], "quest_yd_08");
    // State 1 reports the task as done, so a single advance has to be enough.
    EXPECT_EQ(progress[0]["state"], 1);
}

TEST_F(StoryRules, AFriendRequestCompletesTheLastGuideTask) {
    playBeginner();
    putAt({.savedStep = 426, .held = {"quest_lv_16"}, .level = 30});
    std::string corwin;
    // The result is used without a check, so the realm must hold a role of this name; otherwise
    // the test crashes instead of failing.
    apply([&](Command& command) { corwin = command.realm().findRoleByName("Corwin")->id; });
    const Json::Value reply = send("friendsReq", {{"friendRid", corwin}, {"type", "0"}});
    ASSERT_EQ(reply["ackMsgFlag"], 0) << reply;
    const std::vector<Json::Value> progress = events(reply, SVREVT_TASK_PROGRESS);
    // The request alone finishes the task: nobody has answered it when the progress is pushed.
    ASSERT_EQ(progress.size(), 1u) << reply;
    EXPECT_EQ(progress[0]["taskID"], "quest_lv_16");
    EXPECT_EQ(progress[0]["state"], 1);
}

}  // namespace
}  // namespace server
