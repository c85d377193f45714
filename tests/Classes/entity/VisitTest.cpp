/*
 * Checks that acting while a friend's harbour is shown changes the player's own records and not
 * the friend's. Each case logs in, loads Ben's harbour, copies his records, sends one request,
 * answers it and compares his records with the copy. The helpers and the cases' functions share
 * the player behind thePlayer() and look it up when they run, so they must run after the login.
 * Two further tests cover whose teammate an id leads to and which team, dock and treasure list
 * count as current.
 */
#include "Classes/entity/Consolidate.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Strength.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/entity/Warehouse.h"
#include "engine/base/Clock.h"
#include "tests/Classes/entity/StockedTest.h"

namespace {

/// Ann sails in Gull, Bo trains and so does Tern; one of two slots of each kind is in use.
const std::string kOwnHome = R"({'level': 30, 'rid': 'me',
    'partnerList': [{'pID': 'ann', 'ranks': 1, 'level': 6, 'str': 10, 'weapon': {'type': 1, 'resID': 'sword', 'upLevel': 0}},
                    {'pID': 'bo', 'ranks': 1, 'level': 6}],
    'tList': {'bo': 60}, 'tUseCount': 1, 'tMaxCount': 2, 'tNextMoney': 50,
    'shipList': [{'sID': 's1', 'isUse': true, 'hp': 1, 'cabinList': [{'pos': 1, 'pID': 'ann'}, {'pos': 2}]},
                 {'sID': 's2', 'hp': 1}],
    'stList': {'s2': 60}, 'stUseCount': 1, 'stMaxCount': 2, 'stNextMoney': 80,
    'treasureSet': [], 'kitbagList': [{'resID': 'rum', 'itemID': 'rum', 'type': 5, 'pos': 0, 'count': 2},
                                      {'resID': 'plan', 'itemID': 'plan', 'type': 8, 'pos': 2, 'count': 1}]})";

/// Ben's, as his harbour is shown: his teammates train and sail, and his ship trains.
const std::string kBensHome = R"({'rid': 'ben', 'rName': 'Ben', 'intimacy': 90,
    'partnerList': [{'pID': 'fa', 'ranks': 1, 'level': 40, 'str': 90}, {'pID': 'fb', 'ranks': 1, 'level': 40}],
    'tList': {'fa': 300}, 'rank1MaxCount': 8,
    'shipList': [{'sID': 'f1', 'isUse': true, 'hp': 9, 'cabinList': [{'pos': 1, 'pID': 'fb'}]}],
    'stList': {'f1': 300}, 'treasureSet': [{'resID': 'set2', 'complete': 1}], 'trapMax': 4})";

Player& player() {
    return thePlayer();
}

// pID must name one of the player's own teammates, as the pointer is dereferenced at once; where a
// reply has to add the teammate, the case first asserts that it is there.
Teammate& own(const char* pID) {
    return *player().m_team->getTeamateByID(pID);
}

Ship& ownShip(const char* sID) {
    return *player().m_dock->getShip(sID);
}

/// Everything of the friend's copies that a reply handler could change.
Json::Value friendsCopies() {
    const Player& visitor = player();
    Json::Value copies;
    const Team& team = *visitor.m_friendTeam;
    for (const auto& teammate : team.m_teammates) {
        Json::Value record = teammate->m_json;
        // Fields that live outside m_json are added under keys beginning with "~", which keeps
        // them apart from the record's own keys. They go into a copy, so the teammate itself stays
        // as it is.
        record["~training"] = teammate->m_inTraining;
        record["~cabin"] = teammate->m_inCabin;
        record["~left"] = teammate->m_leaveTime;
        copies["team"].append(record);
    }
    // The spaces keep the joined counts apart: without them 1 and 12 would read the same as 11 and
    // 2.
    copies["teamCounts"] =
        Json::Value(std::to_string(team.m_tUseCount) + " " + std::to_string(team.m_tMaxCount) + " " +
                    std::to_string(team.m_tNextMoney) + " " + std::to_string(team.m_inTeamCount) + " " +
                    std::to_string(team.m_outTeamCount));
    // The time belongs to the comparison, because a training reply sets it on the team it acts on.
    copies["teamTime"] = static_cast<Json::Int64>(team.m_trainingInfoTime);

    const Dock& dock = *visitor.m_friendDock;
    for (const auto& ship : dock.m_ships) {
        Json::Value record = ship->m_json;
        record["~training"] = ship->m_isTraining;
        record["~left"] = ship->m_leaveTime;
        copies["ships"].append(record);
    }
    copies["dock"] = dock.m_json;
    copies["dockCounts"] =
        Json::Value(std::to_string(dock.m_stUseCount) + " " + std::to_string(dock.m_stMaxCount) + " " +
                    std::to_string(dock.m_stNextMoney));
    copies["dockTime"] = static_cast<Json::Int64>(dock.m_trainingRefTime);

    for (const auto& set : visitor.m_friendTreasureList->m_treasures) copies["treasures"].append(set->m_json);
    copies["holders"] = static_cast<int>(visitor.m_friendTreasureList->m_otherRoles.size());
    return copies;
}

// One request and its reply. The cases fill it by position, so the order of the fields matters.
struct Case {
    /// Sends the request as the screens do, through the player's accessors.
    std::function<void()> send;
    // Must be the whole text of the one request left pending, parameters included.
    std::string request;
    std::string reply;
    /// What the reply must have changed of the player's own records.
    std::function<void()> check;
};

class VisitTest : public StockedTest {
protected:
    void SetUp() override {
        StockedTest::SetUp();
        setTable("treasure", "{'set1': {'extra': {'t1': {'name': 'Goblet'}}}, 'set2': {'extra': {}}}");
    }

    /// Logs in, visits Ben, and plays the case while his harbour is shown.
    void playDuringAVisit(const Case& played) {
        SCOPED_TRACE(played.request);
        // Each case gets a new login and a new visit, so it starts from kOwnHome with one of two
        // slots in use, whatever the case before it changed.
        login(kOwnHome);
        player().requipFrendInfo("ben", 1);
        answer(kBensHome);
        // friendsCopies() dereferences the friend's team, so a visit that did not load has to end
        // the case here. The assertion leaves only this function; the next case still runs.
        ASSERT_TRUE(player().m_friendState && player().m_friendTeam);
        const Json::Value loaded = friendsCopies();
        takeHeard();

        // Lets a time stamp taken by the reply differ from the one the visit left; with the clock
        // standing still, a stamp set on the friend's team would go unnoticed.
        engine::Clock::advance(7);
        played.send();
        ASSERT_THAT(pendingRequests(), testing::ElementsAre(played.request));
        answer(played.reply);
        played.check();
        EXPECT_EQ(friendsCopies(), loaded);
        EXPECT_TRUE(player().m_friendState);
    }
};

// The training grounds, the bag, the smithy and the ships act on the player's own records while a friend's
// harbour is shown, and leave the friend's copies as the visit loaded them.
TEST_F(VisitTest, EveryReplyDuringAVisitChangesTheOwnRecordsOnly) {
    // Goes through currentTeam(), as a screen does. When that team does not know the id, the own
    // teammate is taken, so a case ends in its comparisons and not at a null pointer.
    const auto teammate = [](const char* pID) -> Teammate& {
        Teammate* found = player().currentTeam().getTeamateByID(pID);
        return found ? *found : own(pID);
    };
    const auto ship = [](const char* sID) -> Ship& {
        Ship* found = player().currentDock().getShip(sID);
        return found ? *found : ownShip(sID);
    };
    // Builds a check of the slots in use and owned; cases with more to check call the result at
    // once, as in slots(2, 2)().
    const auto slots = [](int inUse, int owned) {
        return [=] {
            EXPECT_EQ(std::pair(player().m_team->m_tUseCount, player().m_team->m_tMaxCount),
                      std::pair(inUse, owned));
        };
    };
    const auto shipSlots = [](int inUse, int owned) {
        return [=] {
            EXPECT_EQ(std::pair(player().m_dock->m_stUseCount, player().m_dock->m_stMaxCount),
                      std::pair(inUse, owned));
        };
    };
    const auto s1Took = [] { EXPECT_EQ(ownShip("s1").queryInt("hp"), 7); };
    const Case cases[] = {
        // The crew's training ground and its acceleration.
        {[&] { teammate("ann").sendTraining(20); }, "training pID=ann type=1",
         "{'succ': 1, 'pID': 'ann', 'lastTime': 900, 'earnExp': 70}",
         [&] {
             // bo has 1 of the 2 slots in use, so ann's training makes it 2 of 2. The argument 20
             // is sent as type=1, 10 as type=0.
             slots(2, 2)();
             EXPECT_TRUE(own("ann").m_inTraining);
         }},
        {[&] { teammate("ann").sendTraining(10); }, "training pID=ann type=0", "{'succ': 0, 'lTime': 45}",
         [&] {
             // A reply with succ 0 takes the slot as well, and the team's time moves to the
             // present clock time.
             slots(2, 2)();
             EXPECT_EQ(player().m_team->m_trainingInfoTime, engine::Clock::wallSeconds());
         }},
        {[&] { teammate("bo").sendTrainingAccel("rum"); }, "trainingAccel pID=bo resID=rum",
         "{'decHours': 2, 'isComplete': true}",
         [&] {
             // bo held the one slot in use; isComplete ends the training, so 1 becomes 0 while
             // both slots stay owned.
             slots(0, 2)();
             EXPECT_FALSE(own("bo").m_inTraining);
         }},
        {[] { player().currentTeam().sendAddTraining(); }, "addTraining",
         "{'tUseCount': 1, 'tMaxCount': 3, 'tNextMoney': 90}", slots(1, 3)},
        // The ship trials.
        {[&] { ship("s1").sendShipTraining(20); }, "shipTraining sID=s1 type=1",
         "{'succ': 1, 'sID': 's1', 'lastTime': 900}", shipSlots(2, 2)},
        {[&] { ship("s1").sendShipTraining(10); }, "shipTraining sID=s1 type=0", "{'succ': 0, 'lTime': 45}",
         [&] {
             shipSlots(2, 2)();
             EXPECT_EQ(player().m_dock->m_trainingRefTime, engine::Clock::wallSeconds());
         }},
        {[&] { ship("s2").sendShipTrainingAccel(); }, "shipTrainingAccel sID=s2", "{}", shipSlots(0, 2)},
        {[] { player().currentDock().sendAddShipTrainingCount(); }, "addShipTrainingCount",
         "{'stUseCount': 1, 'stMaxCount': 3, 'stNextMoney': 120}", shipSlots(1, 3)},
        // The bag.
        {[] { player().m_warehouse->useProperty(0, USE_PROPERTY_BOX); }, "useProperty pos=0",
         "{'useItem': " + item("rum", 0, 1) + ", 'trID': 't1', 'trCount': 1, 'tsBean': {'resID': 'set1'}}",
         [] { EXPECT_NE(player().m_treasureList->getTreasureFromList("set1"), nullptr); }},
        {[] { player().m_warehouse->useProperty(0, USE_PROPERTY_INVITATION); }, "useProperty pos=0",
         "{'useItem': " + item("rum", 0, 1) +
             ", 'partner': {'pID': 'cy', 'ranks': 1, 'name': 'Cy', 'str': 1}, 'pList': [{'pID': 'cy', 'str': "
             "8}]}",
         [] {
             ASSERT_NE(player().m_team->getTeamateByID("cy"), nullptr);
             // For the same pID, partner brings str 1 and pList str 8; the value of pList has to
             // win.
             EXPECT_EQ(own("cy").queryInt("str"), 8);
         }},
        // The smithy.
        {[] { player().m_strength->onStrength("ann", "e1", STRENGTHEN_ONCE); }, "upEquip eID=e1 pID=ann",
         "{'pID': 'ann', 'str': 15, 'equip': {'type': 1, 'upLevel': 4}}",
         [] {
             EXPECT_EQ(own("ann").queryInt("str"), 15);
             EXPECT_EQ(own("ann").m_weapon->queryInt("upLevel"), 4);
         }},
        {[] { player().m_consolidate->onConsolidate("plan", "ann", 2); }, "forging pID=ann pos=2 reelID=plan",
         "{'spendReelID': 'plan', 'pID': 'ann', 'str': 99, 'equip': " + item("hat", 0) + "}",
         [] {
             // ann logs in with a weapon only, so the hat has to come from the reply's equip.
             ASSERT_NE(own("ann").m_armorHead, nullptr);
             EXPECT_EQ(own("ann").queryInt("str"), 99);
         }},
        // The ships, which the crew's requests rebuild, and their cabins.
        {[] { player().currentTeam().fireTeammate("bo"); }, "fire pID=bo", "{'ship': {'sID': 's1', 'hp': 7}}",
         s1Took},
        {[] { player().currentTeam().setRank("bo", 0); }, "rank pID=bo type=0",
         "{'pID': 'bo', 'ranks': 0, 'ship': {'sID': 's1', 'hp': 7}}", s1Took},
        {[&] { teammate("ann").setSkillAdvanced(true); }, "stuntUpgrade pID=ann type=0",
         "{'ship': {'sID': 's1', 'hp': 7}}", s1Took},
        {[&] { ship("s1").sailorDispatch("bo", 2, 1); }, "partnerToCabin pID=bo pos=2 sID=s1 type=1",
         "{'ship': {'sID': 's1', 'cabinList': [{'pos': 1, 'pID': 'ann'}, {'pos': 2, 'pID': 'bo'}]}}",
         [] {
             // The reply lists the cabins anew: ann must keep her place at pos 1 while bo gets pos
             // 2.
             EXPECT_TRUE(own("ann").m_inCabin);
             EXPECT_TRUE(own("bo").m_inCabin);
         }},
    };
    for (const Case& played : cases) playDuringAVisit(played);
}

// The training ground's expected experience is that of the player's own teammate, whose level the table is
// read at, also while the friend's team is shown.
TEST_F(VisitTest, TheExpectedExperienceIsTheOwnTeammates) {
    // Both crews have an ann, at level 6 at home and level 40 in Ben's harbour, so the result
    // tells which one was read: 25 for the own, 400 for his.
    setTable("adv_train_cost", "{'6': {'exp2': 25}, '40': {'exp2': 400}}");
    login(kOwnHome);
    player().requipFrendInfo("ben", 1);
    answer(R"({'rid': 'ben', 'partnerList': [{'pID': 'ann', 'ranks': 1, 'level': 40}]})");
    ASSERT_TRUE(player().m_friendState);
    EXPECT_EQ(Team::getTrainingExp("ann", "RZ1_2", false), 25);
}

// The sailors of each harbour are looked up in the team of the dock that holds their ship.
TEST_F(VisitTest, SailorsBelongToTheTeamOfTheirShipsDock) {
    login(kOwnHome);
    player().requipFrendInfo("ben", 1);
    answer(kBensHome);
    const Player& visitor = player();
    EXPECT_EQ(visitor.m_friendDock->getShip("f1")->getCabinByPos(1)->getTeammate(),
              visitor.m_friendTeam->getTeamateByID("fb"));
    EXPECT_TRUE(visitor.m_friendTeam->getTeamateByID("fb")->m_inCabin);
    // Compares addresses, since an equal record in another team would not do.
    EXPECT_EQ(ownShip("s1").getCabinByPos(1)->getTeammate(), &own("ann"));
    EXPECT_EQ(&visitor.currentTeam(), visitor.m_team.get());
    EXPECT_EQ(&visitor.currentDock(), visitor.m_dock.get());
    EXPECT_EQ(&visitor.currentTreasureList(), visitor.m_treasureList.get());

    player().setFriendState(false);
    // Ending the visit must not clear the cabin mark of the own sailors.
    EXPECT_TRUE(own("ann").m_inCabin);
}

}  // namespace
