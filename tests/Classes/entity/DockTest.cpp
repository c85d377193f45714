/*
 * Checks the player's dock: its ships, cabins, equipment, avatars, stores and training. Most tests
 * log in with kLogin, act through the dock or a ship, and compare the events heard with the state
 * left behind. Changes arrive in three ways, by the answer to a request, by a server push or by
 * the passing of time, and each has its own tests. The three command tests at the end run tables
 * whose rows name a request, the command expected, the answer, the events and a check.
 */
#include "Classes/entity/Dock/Dock.h"

#include "Classes/GBEvent.h"
#include "Classes/entity/Team.h"
#include "engine/base/Clock.h"
#include "tests/Classes/entity/EntityTest.h"
#include "tests/Classes/entity/RecordChecks.h"

namespace {

// Several tests depend on the details: both ships are marked as in use, 'sunk' trains without a
// ship, ann sits in the first ship while bo is free, and the bag holds four jib_0 at position 3.
constexpr char kLogin[] = R"({
    'shipMaxCount': 3, 'buildShipCoin': 100, 'openCabins': [10], 'shipFashing': {'red': 90000},
    'stList': {'s2': 60, 'sunk': 5}, 'stUseCount': 1,
    'partnerList': [{'pID': 'ann', 'ranks': 1}, {'pID': 'bo', 'ranks': 1}],
    'shipList': [
        {'sID': 's1', 'name': 'Gull', 'resID': 'plain', 'level': 4, 'isUse': true,
         'cabinList': [{'pos': 1, 'type': 1, 'pID': 'ann'}, {'pos': 2, 'type': 2}],
         'equipList': [{'type': 9, 'resID': 'sail', 'itemID': 'sail_0', 'equipPos': 5, 'upLevel': 0}]},
        {'sID': 's2', 'name': 'Tern', 'resID': 'plain', 'level': 2, 'isUse': true}],
    'kitbagList': [{'type': 9, 'itemID': 'jib_0', 'pos': 3, 'count': 4},
                   {'type': 5, 'itemID': 'log', 'pos': 0, 'count': 2}]
})";

Dock& dock() {
    return *thePlayer().m_dock;
}

// Looks the ship up on each call, because an answer may remove it or rebuild its parts. It must
// not be called once the ship has left the dock.
Ship& gull() {
    return *dock().getShip("s1");
}

Ship& tern() {
    return *dock().getShip("s2");
}

// The partner has to be in the login's partnerList, since the result of the lookup is used
// unchecked.
bool isSailor(const std::string& pID) {
    return thePlayer().m_team->getTeamateByID(pID)->m_inCabin;
}

class DockTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // The tables are set before any login, as the dock picks its avatars from them while it is
        // built. 'plain' costs nothing and is not among the avatars on offer.
        setTable("ship_avatar", R"({'blue': {'resID': 'blue', 'name': 'Blue', 'price': 50},
                                    'plain': {'resID': 'plain', 'price': 0},
                                    'red': {'resID': 'red', 'name': 'Red', 'price': 80}})");
        setTable("open_cabin",
                 "{'1': {'level': 12}, '2': {'level': 20}, '3': {'level': 25}, '10': {'level': 20}}");
        setTable("item_config", "{'sail': {'name': 'Sail'}}");
    }
};

TEST_F(DockTest, IsBuiltFromTheLogin) {
    login(kLogin);
    // Both ships claim to be in use; the later one in the list wins.
    EXPECT_EQ(dock().m_usingShip, &tern());
    EXPECT_EQ(dock().getMaxShipLevel(), 4);
    EXPECT_TRUE(dock().hasShipName("Tern"));
    EXPECT_FALSE(dock().hasShipName("tern"));
    EXPECT_TRUE(tern().m_isTraining);
    EXPECT_EQ(tern().queryInt("lastTime"), 60);
    EXPECT_TRUE(isSailor("ann"));
    EXPECT_TRUE(gull().hasSailor());
    EXPECT_EQ(gull().getCabinByPos(2)->getTeammate(), nullptr);
    // Avatars with time left come first: red has 90000 seconds, blue none.
    EXPECT_EQ(column(dock().m_avatars, "resID"), "red blue");

    // Cabin 1 is open without being bought, cabin 2 is not yet, and cabin 10 is open only because
    // openCabins names it.
    EXPECT_TRUE(dock().isCabinOpened(1));
    EXPECT_FALSE(dock().isCabinOpened(2));
    EXPECT_TRUE(dock().isCabinOpened(10));
    EXPECT_FALSE(dock().isNewCabinOpened(20)) << "position 10 comes first and was bought";
    EXPECT_TRUE(dock().isNewCabinOpened(25));
}

// The stores hold 100 each; the count stops there, as the server's does.
TEST_F(DockTest, FoodAndEnduranceRecoverBehindTheServerUpToTheStoresSize) {
    login("{'shipRecoverTime': -18, 'food': 98, 'endu': 0}");
    EXPECT_FALSE(dock().isFullState());
    // The stores lack 2 food and 100 endurance, and each missing unit costs 10: 102 * 10 = 1020.
    EXPECT_EQ(dock().getSupplyCost(), 1020);
    step(1.5f);
    EXPECT_THAT(takeHeard(), testing::IsEmpty());
    step(1);
    EXPECT_EQ(takeHeard(), HeardList({GBE_ENDURANCE_CHANGED, GBE_FOOD_CHANGED}));
    // Both stores gain 5. Food stops at 100 instead of reaching 103.
    EXPECT_EQ(std::pair(dock().food(), dock().endurance()), std::pair(100, 5));
    EXPECT_EQ(dock().queryInt("shipRecoverTime"), 600);
    EXPECT_TRUE(dock().isFullState());
}

TEST_F(DockTest, AvatarsRunOut) {
    login(kLogin);
    ShipAvatar& red = *dock().getAvatar("red");
    // Days are rounded up: 90000 seconds are a little over one day and show as 2. An hour later
    // exactly 86400 are left, which show as 1.
    EXPECT_EQ(red.getDays(), "2<item381>");
    engine::Clock::advance(3600);
    red.updateSecond();
    EXPECT_EQ(red.getDays(), "1<item381>");
    engine::Clock::advance(90000);
    // One call takes off all the time that the clock has moved, not a single second. More time has
    // passed than was left, so the result stops at 0.
    red.updateSecond();
    EXPECT_EQ(red.m_secondsLeft, 0);

    GBEvent::instance()->fire(GBE_SHIP_AVATAR_SYNCH, parsed("{'shipFashing': {'blue': 10}}"));
    EXPECT_EQ(takeHeard(), HeardList({GBE_SHIP_AVATAR_SYNCH, GBE_SHIP_AVATARS_REFRESHED}));
    EXPECT_EQ(column(dock().m_avatars, "resID"), "blue red");
}

TEST_F(DockTest, PushedShipsReachOnlyThePlayersOwnDock) {
    login(kLogin);
    // This second dock listens in the same process, so it would also change if it took the pushes
    // for its own.
    Dock friends(parsed("{'shipList': [{'sID': 'f1', 'level': 1}]}"), Json::Value(), Owner::Friend);
    friends.init();

    push("{'newShip': {'sID': 's3', 'level': 1}}");
    // A pushed new ship becomes the one in use, though its record does not say so.
    EXPECT_EQ(dock().m_usingShip, dock().getShip("s3"));
    // Empties the list of events, so the next comparison sees only those of the second push.
    takeHeard();
    push("{'shipList': [{'sID': 's1', 'resID': 'red'}]}");
    EXPECT_EQ(takeHeard(), HeardList({GBE_SHIP_LIST_PUSHED, GBE_SHIP_AVATAR_CHANGED, GBE_SHIPYARD_REFRESH}));
    EXPECT_EQ(gull().m_avatar->m_name, "Red");
    push("{'updateShipList': [{'sID': 'f1', 'level': 9}, {'sID': 's2', 'level': 3}]}");
    EXPECT_EQ(takeHeard(), HeardList({GBE_SHIP_UPDATE_PUSHED, GBE_SHIPYARD_REFRESH}));
    // f1 is unknown to the player's dock and is reported, but the update goes on to s2, which
    // reaches level 3.
    EXPECT_THAT(takeReports(), testing::ElementsAre("ship is null!"));

    EXPECT_EQ(column(dock().m_ships, "level"), "4 3 1");
    EXPECT_EQ(column(friends.m_ships, "level"), "1");
}

TEST_F(DockTest, ANewTrainingListSetsTheTimesAndTheSlotsInUse) {
    login(kLogin);
    // A null list is ignored: no event, and the current training stays as it is.
    dock().setShipTrainingInfo(Json::Value());
    EXPECT_THAT(takeHeard(), testing::IsEmpty());

    engine::Clock::advance(100);
    dock().setShipTrainingInfo(parsed("{'s1': 30, 's2': 0}"));
    EXPECT_EQ(takeHeard(), HeardList{GBE_SHIP_TRAINING_INFO_UPDATED});
    // Counts the entries of the list, including s2, which has 0 seconds left and is no longer
    // training.
    EXPECT_EQ(dock().m_stUseCount, 2);
    EXPECT_TRUE(gull().m_isTraining);
    EXPECT_FALSE(tern().m_isTraining);
    gull().setShipTrainingTime(dock().m_trainingRefTime);
    EXPECT_EQ(gull().m_leaveTime, 30) << "the time before the list does not count";
}

TEST_F(DockTest, ARepeatedDiscardFindsTheShipGone) {
    login(kLogin);
    dock().abandonShipRequest(&gull());
    // Both requests go out while the ship still exists, since only an answer removes it. The
    // second answer finds nothing to remove and must not fire the event again.
    dock().abandonShipRequest(&gull());
    answer("{}");
    answer("{}");
    EXPECT_EQ(takeHeard(), HeardList{GBE_SHIP_ABANDONED});
}

TEST_F(DockTest, Commands) {
    const auto discard = [] { dock().abandonShipRequest(&gull()); };
    const auto keptGull = [] { EXPECT_EQ(column(dock().m_ships, "sID"), "s1 s2"); };
    const auto buyBlue = [] { dock().buyAvatar(dock().getAvatar("blue")); };
    // The requests are expected with their parameters sorted by name, capitals before small
    // letters, so sID comes before seID.
    play(kLogin,
         {
             {[] { dock().buildShip(2, "Sea Fox"); },
              "buildShip name=Sea Fox type=2",
              "{'buildShipCoin': 400, 'ship': {'sID': 's3'}}",
              {GBE_SHIP_BUILT},
              [this] {
                  // The event carries a pointer to the ship that the dock owns, not a copy.
                  EXPECT_EQ(lastArg(GBE_SHIP_BUILT).as<Ship*>(), dock().m_ships.at(2).get());
                  EXPECT_EQ(dock().m_iBuildShipCost, 400);
              }},
             {[] { dock().setSailRequest(&gull()); },
              "useShip sID=s1",
              "{'roleFightValue': 550}",
              {GBE_SHIP_SET_SAIL},
              [] {
                  EXPECT_EQ(dock().m_usingShip, &gull());
                  EXPECT_EQ(fightValue(), 550);
              }},
             {discard,
              "discardShip sID=s1",
              "{'buildShipCoin': 50, 'shipEquipList': [{'type': 9, 'itemID': 'sail_0', 'pos': 0, 'count': "
              "1}]}",
              {GBE_SHIP_ABANDONED},
              [this] {
                  // The event carries the name as text, because the ship itself is already gone.
                  // Its sail returns to the bag and ann is free again.
                  EXPECT_EQ(lastArg(GBE_SHIP_ABANDONED).as<std::string>(), "Gull");
                  EXPECT_EQ(column(dock().m_ships, "sID"), "s2");
                  EXPECT_EQ(dock().m_iBuildShipCost, 50);
                  EXPECT_EQ(countInBag("sail_0"), 1);
                  EXPECT_FALSE(isSailor("ann"));
              }},
             {discard, "discardShip sID=s1", "{'kitbagFull': 1}", {tip("ship03", {"Gull"})}, keptGull},
             {discard, "discardShip sID=s1", "{'fireState': 1}", {tip("ship36")}, keptGull},
             {[] { dock().openCabin(2); },
              "openCabin pos=2",
              "{'pos': 2}",
              {GBE_CABIN_OPENED},
              [] { EXPECT_TRUE(dock().isCabinOpened(2)); }},
             {[] { dock().openCabin(2); }, "openCabin pos=2", "{'fail': 1}", {tip("ship58", {"3@green_2"})}},
             {[] { dock().supply(); },
              "energySupply type=0",
              "{'supCostE': 20, 'shipRecoverTime': 300, 'foodSupTimes': 1}",
              {GBE_FOOD_CHANGED, GBE_ENDURANCE_CHANGED, GBE_SUPPLY_DONE},
              [] {
                  // A cost of 0 means that both stores were filled. The server's 300 seconds are
                  // kept as 310, so the local recovery runs behind the server's. One supply used
                  // leaves one less than the vip limit, and supCostE is updated in the dock's
                  // record and the player's alike.
                  EXPECT_EQ(dock().getSupplyCost(), 0);
                  EXPECT_EQ(dock().queryInt("shipRecoverTime"), 310);
                  EXPECT_EQ(dock().canSupplyTime(), json::asInt(thePlayer().vipPower(), "food") - 1);
                  EXPECT_EQ(dock().queryInt("supCostE"), 20);
                  EXPECT_EQ(thePlayer().queryInt("supCostE"), 20);
              }},
             {[] { dock().supply(); }, "energySupply type=0", "{'fail': 1}", {tip("main08")}},
             {buyBlue,
              "buyFashion sfID=blue",
              "{'sfID': 'blue', 'restSec': 500}",
              {tip("ship30", {"Blue"}), GBE_SHIP_AVATAR_BOUGHT},
              [] { EXPECT_EQ(dock().getAvatar("blue")->m_secondsLeft, 500); }},
             {buyBlue, "buyFashion sfID=blue", "{'fail': 1}", {tip("ship37", {"3"})}},
             {[] { dock().sendAddShipTrainingCount(); },
              "addShipTrainingCount",
              "{'stUseCount': 2, 'stMaxCount': 3, 'stNextMoney': 90}",
              {GBE_SHIP_TRAINING_SLOT_ADDED},
              [] {
                  EXPECT_EQ(std::tie(dock().m_stUseCount, dock().m_stMaxCount, dock().m_stNextMoney),
                            std::tuple(2, 3, 90));
              }},
         });
}

TEST_F(DockTest, FittingCommands) {
    // Ends with the outer brace, so each answer opens it. The record moves bo into cabin 2,
    // changes the avatar and has no equipment, so applying it changes everything that wasRebuilt
    // looks at.
    const std::string refitted =
        "'ship': {'sID': 's1', 'resID': 'blue', 'cabinList': [{'pos': 2, 'pID': 'bo'}]}}";
    const auto wasRebuilt = [] {
        EXPECT_FALSE(isSailor("ann"));
        EXPECT_TRUE(isSailor("bo"));
        EXPECT_EQ(gull().m_avatar->m_name, "Blue");
        EXPECT_EQ(gull().getShipEquipByPos(5), nullptr);
    };
    // The sail survives only if the ship record of the answer was not applied, which makes this
    // the opposite of wasRebuilt.
    const auto wasKept = [] { EXPECT_EQ(gull().getSpecifedEquipNum(ITEM_TYPE_SAIL), 1); };
    const auto takeOff = [] { gull().changeEquip(gull().getShipEquipByPos(5), 5, Ship::kTakeOff); };
    const auto seatAll = [] { gull().quickChange(Ship::kPutOn); };
    const auto stripAll = [] { gull().quickEquip(Ship::kTakeOff); };
    // Putting on sends the item's place in the bag as pos, taking off leaves it out. The ship
    // record in an answer is ignored when single equipment is put on and when the bag is full, but
    // applied for sailors, cabins, avatars and stripping. For changeFashion it decides over the
    // separate resID: the answer says 'red', the ship says 'blue', and Blue is what remains.
    play(kLogin,
         {
             {[] { gull().changeEquip(thePlayer().m_kitbag->getShipEquip("3", "pos"), 6, Ship::kPutOn); },
              "shipEquipPut pos=3 sID=s1 seID=jib_0 shipEquipPos=6 type=1",
              "{'type': 1, " + refitted,
              {GBE_SHIP_EQUIP_PUT_ON},
              wasKept},
             {takeOff,
              "shipEquipPut sID=s1 seID=sail_0 shipEquipPos=5 type=0",
              "{'type': 0, 'roleFightValue': 450}",
              {GBE_SHIP_EQUIP_TAKEN_OFF},
              [] { EXPECT_EQ(fightValue(), 450); }},
             {takeOff,
              "shipEquipPut sID=s1 seID=sail_0 shipEquipPos=5 type=0",
              "{'kitbagFull': 1}",
              {tip("ship22")}},
             {[] { gull().sailorDispatch("bo", 2, Ship::kPutOn); },
              "partnerToCabin pID=bo pos=2 sID=s1 type=1",
              "{" + refitted,
              {GBE_SAILOR_DISPATCHED},
              wasRebuilt},
             {[] { gull().updateCabin(2, 3); },
              "updateCabin pos=2 sID=s1 type=3",
              "{" + refitted,
              {GBE_CABIN_UPDATED},
              wasRebuilt},
             {[] { gull().changeAvatar("blue"); },
              "changeFashion sID=s1 sfID=blue",
              "{'resID': 'red', " + refitted,
              {GBE_SHIP_AVATAR_CHANGED},
              wasRebuilt},
             {seatAll,
              "allToCabin sID=s1 type=1",
              "{'type': 1, " + refitted,
              {tip("ship53"), GBE_QUICK_CHANGE_DONE},
              wasRebuilt},
             {[] { gull().quickChange(Ship::kTakeOff); },
              "allToCabin sID=s1 type=0",
              "{'type': 0}",
              {tip("ship54"), GBE_QUICK_CHANGE_DONE},
              wasKept},
             {seatAll, "allToCabin sID=s1 type=1", "{'fail': 1}", {tip("ship52", {"3"})}},
             {[] { gull().quickEquip(Ship::kPutOn); },
              "shipEquipAll sID=s1 type=1",
              "{'type': 1, 'kitbagList': [{'pos': 3, 'count': 0}]}",
              {tip("ship49"), GBE_QUICK_EQUIP_DONE},
              [] { EXPECT_EQ(countInBag("jib_0"), 0); }},
             {stripAll,
              "shipEquipAll sID=s1 type=0",
              "{'type': 0, " + refitted,
              {tip("ship50"), GBE_QUICK_EQUIP_DONE},
              wasRebuilt},
             {stripAll,
              "shipEquipAll sID=s1 type=0",
              "{'kitbagFull': 1, " + refitted,
              {tip("team12")},
              wasKept},
             {stripAll, "shipEquipAll sID=s1 type=0", "{'fail': 1}", {tip("ship52", {"3"})}},
             {[] { gull().getShipEquipByPos(5)->upgrade("s1"); },
              "upShipEquip sID=s1 seID=sail_0 shipEquipPos=5",
              "{'useList': [{'pos': 3, 'count': 1}], 'shipEquip': {'upLevel': 1, 'nValues': [{'type': 2, "
              "'value': 30}]}}",
              {GBE_SHIP_EQUIP_UPGRADED},
              [] {
                  const ShipEquip& sail = *gull().getShipEquipByPos(5);
                  EXPECT_EQ(sail.getNameLevel(), "Sail +1");
                  EXPECT_THAT(sail.m_nValues, testing::ElementsAre(testing::FieldsAre(2, 30)));
                  // The count in useList is what remains in the bag, not what was used up: four
                  // jibs become 1, not 3.
                  EXPECT_EQ(countInBag("jib_0"), 1);
              }},
         });
}

TEST_F(DockTest, TrainingCommands) {
    // Takes the function that finds the ship rather than the ship, so the lookup happens after the
    // answer, on the player of that row.
    const auto isTraining = [](Ship& (*ship)(), bool training, int seconds, int slotsInUse) {
        return [=] {
            EXPECT_EQ(std::tie(ship().m_isTraining, ship().m_leaveTime, dock().m_stUseCount),
                      std::tie(training, seconds, slotsInUse));
        };
    };
    // The argument 20 is sent as type=1 and 10 as type=0. A start takes its seconds from lastTime,
    // a refusal from lTime, and both leave the ship training.
    play(kLogin, {
                     {[] { gull().sendShipTraining(20); },
                      "shipTraining sID=s1 type=1",
                      "{'succ': 1, 'sID': 's1', 'lastTime': 900}",
                      {GBE_SHIP_TRAINING_STARTED},
                      isTraining(gull, true, 900, 2)},
                     {[] {
                          // A wrong value on purpose: the answer must count the slots afresh. Both
                          // ships are then training, so 7 becomes 2. Speeding up the only ship in
                          // training ends it and brings the count to 0.
                          dock().m_stUseCount = 7;
                          gull().sendShipTraining(10);
                      },
                      "shipTraining sID=s1 type=0",
                      "{'succ': 0, 'lTime': 45}",
                      {GBE_SHIP_TRAINING_EXP_FAILED},
                      isTraining(gull, true, 45, 2)},
                     {[] { tern().sendShipTrainingAccel(); },
                      "shipTrainingAccel sID=s2",
                      "{}",
                      {GBE_SHIP_TRAINING_SPEED_UP},
                      isTraining(tern, false, 0, 0)},
                 });
}

}  // namespace
