/*
 * Sends the ship across grids of named cells and checks the map, the loot and the bag after each
 * server reply. The fixture fills the ocean, event, item and treasure tables, which the sail code
 * needs to give cells their pictures and loot its names. A voyage begins with startNavigation and
 * its reply; then come single steps along a path, a gate into another ocean, or the way back.
 */
#include "Classes/entity/Dock/Sail.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/TreasureList.h"
#include "tests/Classes/entity/EntityTest.h"
#include "tests/Classes/entity/RecordChecks.h"

namespace {

constexpr char kLogin[] = R"({
    'bestOcean': ['bay'], 'kitbagList': [{'type': 5, 'itemID': 'LP', 'pos': 0, 'count': 2}]
})";

// Two entries lead nowhere: point 999 lies outside the grid and one event has an empty key. The
// reply has to be taken in spite of them.
constexpr char kVoyage[] = R"({
    'useList': [{'pos': 0, 'count': 1}], 'hiddenEvent': {'key': '108'},
    'areaRec': {
        'nowPoint': '402', 'endPoint': '008', 'beenPoint': ['401', '999'], 'buffLst': ['old'],
        'showEvent': {'203': 'isle', '305': 'chest', '': 'isle'}, 'taskKeltra': {'key': '101', 'value': 'raid'},
        'earnCoin': 70, 'earnExp': 10, 'loseCoin': 5, 'itemMap': {'tar': 3},
        'treasureMap': [{'setID': 'crown', 'resID': 'gem', 'count': 1}]}
})";

// Looked up on each call, since play logs in anew for its steps and a kept reference would point
// to an earlier player's sail.
Sail& sail() {
    return *thePlayer().m_sail;
}

SeaArea& bay() {
    return *sail().getSeaArea("bay");
}

std::string loot() {
    std::string text;
    for (const auto& item : sail().m_sailItems) {
        text += json::asString(item->config, "name") + "x" + std::to_string(item->count) + " ";
    }
    return text;
}

class SailTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // xNum is the number of columns and yNum the number of rows, so bay has 5 rows of 8 cells
        // and deep has 2 rows of 12.
        setTable("ocean_picture", "{'bay': {'xNum': 8, 'yNum': 5}, 'deep': {'xNum': 12, 'yNum': 2}}");
        setTable("sail_event", R"({'isle': {'iconPath': 'event_dao.png'}, 'raid': {'iconPath': 'raid.png'},
                                   'chest': {'iconPath': 'event_baozang.png'}})");
        setTable("item_config",
                 "{'tar': {'resID': 'tar', 'name': 'Tar'}, 'fin': {'resID': 'fin', 'name': 'Fin'}}");
        setTable("treasure", "{'crown': {'extra': {'gem': {'name': 'Gem'}}}}");
    }

    // Answers the request itself, so the ship is already at 402 when the action under test begins.
    void setSail() {
        sail().startNavigation("bay", 0);
        answer(kVoyage);
    }
};

TEST_F(SailTest, CellsAreNamedByRowAndColumn) {
    // An id is the row, counted from 0, and a two-digit column, counted from 1. The ship starts at
    // 401, index 4 * 12 + 0 = 48, and row 3 with column index 9 is 310. Without a check of the
    // column, 013 would come out as index 12, which is 101, and 100 as index 11, which is 012.
    SeaArea area(5, 12);
    EXPECT_EQ(area.m_path.at(0)->m_id, "401");
    EXPECT_EQ(area.getShipIndex(), 48);
    for (const auto& point : area.m_points) EXPECT_EQ(area.getPoint(point->m_id), point.get());
    EXPECT_EQ(area.getPoint(3, 9)->m_id, "310");
    // Columns past either edge of a row are not in the next or the last row.
    for (const char* id : {"", "000", "501", "sea!", "013", "100"})
        EXPECT_EQ(area.getPoint(id), nullptr) << id;
}

TEST_F(SailTest, AStepCostsFiveOfEachOrTenOfOne) {
    login();
    // Steps that take five of each come first, then those that take ten of what is left. With 23
    // and 12, two shared steps leave 13 and 2, and one more takes ten of the 13: three steps. With
    // 9 and 9 the remaining 4 and 4 pay for nothing more.
    for (const auto& [food, endurance, steps] :
         {std::tuple(23, 12, 3), {20, 7, 2}, {12, 30, 4}, {0, 25, 2}, {10, 10, 2}, {9, 9, 1}, {4, 4, 0}}) {
        thePlayer().m_dock->setFood(food);
        thePlayer().m_dock->setEndu(endurance);
        EXPECT_EQ(sail().getCanSailStep("bay"), steps) << food << ", " << endurance;
    }
}

TEST_F(SailTest, OceansAreReachedOnce) {
    login(kLogin);
    EXPECT_FALSE(sail().getSeaArea("deep")->m_opened);
    // deep is new, bay was reached at login and nowhere is not in the ocean table, so just one
    // name is added to the list.
    for (const char* ocean : {"deep", "bay", "nowhere"}) sail().addOcean(ocean);
    EXPECT_THAT(sail().m_reachedOceans, testing::ElementsAre("bay", "deep"));
    EXPECT_TRUE(sail().getSeaArea("deep")->m_opened);

    sail().nextPoint("bay");
    EXPECT_THAT(pendingRequests(), testing::IsEmpty()) << "there is no route to follow";
}

TEST_F(SailTest, Commands) {
    const auto takeStep = [this] {
        setSail();
        // nextPoint sends nothing unless the path holds a cell to go to, so the next cell is
        // appended by hand.
        bay().m_path.push_back(bay().getPoint("403"));
        sail().nextPoint("bay");
    };
    play(
        kLogin,
        {
            {[] { sail().startNavigation("bay", 1); },
             "startNavigation compass=1 oceanID=bay",
             kVoyage,
             {GBE_NAVIGATION_STARTED},
             [] {
                 // Point 402 is row 4, column 2, in a grid of 8 columns: 4 * 8 + 1 = 33.
                 EXPECT_EQ(bay().getShipIndex(), 33);
                 EXPECT_EQ(bay().getPoint("401")->m_state, SAILPOS_PASSED);
                 EXPECT_TRUE(bay().getPoint("203")->m_island && bay().getPoint("203")->m_passed);
                 EXPECT_EQ(bay().getPoint("008")->m_image, "event_chuansong1.png");
                 EXPECT_EQ(bay().getPoint("101")->m_image, "raid.png");
                 // The visible chest at 305 comes before the hidden event at 108.
                 EXPECT_THAT(bay().m_treasurePoints,
                             testing::ElementsAre(bay().getPoint("305"), bay().getPoint("108")));
                 EXPECT_EQ(loot(), "Tarx3 Gemx1 ");
                 EXPECT_EQ(sail().getSailCoin(), 70);
                 // The useList spends one of the two LP held since login.
                 EXPECT_EQ(countInBag("LP"), 1);
             }},
            {takeStep,
             "navigation oceanID=bay point=403",
             R"({'back': true, 'buffLst': ['new'], 'earnExp': 4, 'level': 12, 'exp': 4, 'maxExp': 100, 'win': 2,
              'fightCoin': 30,
             'reward': {'resID': 'tar', 'count': 2, 'reward': [{'type': 5, 'itemID': 'tar', 'pos': 1, 'count': 5}]},
             'fightRewardLst': [{'resID': 'fin', 'count': 1}], 'tsBean': {'resID': 'crown'}, 'trID': 'gem'})",
             {GBE_HOME_LEVEL_CHANGED, GBE_NAVIGATION_NEXT_POINT},
             [] {
                 EXPECT_TRUE(sail().m_isBack);
                 EXPECT_EQ(bay().m_lastBuffs, parsed("['old']"));
                 EXPECT_EQ(bay().m_buffs, parsed("['new']"));
                 // Both are running totals: the experience grows from 10 to 14, and because the
                 // fight was lost its 30 coins are added to the 5 already lost.
                 EXPECT_EQ(std::pair(sail().m_earnExp, sail().m_loseCoin), std::pair(14, 35));
                 // Loot of a known kind is added to its entry, 3 + 2 tar and 1 + 1 gem, and only
                 // the new kind gets an entry at the end. m_lastFightReward points into this same
                 // list, which owns the entry.
                 EXPECT_EQ(loot(), "Tarx5 Gemx2 Finx1 ");
                 EXPECT_EQ(sail().m_lastFightReward, sail().m_sailItems.back().get());
                 EXPECT_EQ(countInBag("tar"), 5);
                 EXPECT_EQ(thePlayer().m_treasureList->getCount(), 1);
             }},
            {takeStep,
             "navigation oceanID=bay point=403",
             "{'gateOcean': 'deep', 'areaRec': {'nowPoint': '012'}}",
             {GBE_NAVIGATION_NEXT_POINT},
             [] {
                 // The new position belongs to the ocean behind the gate: 012 is index 11 in its
                 // row of 12. m_oceanID still names bay after this reply.
                 EXPECT_EQ(sail().getSeaArea("deep")->getShipIndex(), 11);
                 EXPECT_EQ(sail().m_oceanID, "bay");
             }},
            {[this] {
                 setSail();
                 sail().back();
             },
             "navigationBack",
             "{'rewardLst': [{'type': 5, 'itemID': 'fin', 'pos': 1, 'count': 2}]}",
             {GBE_NAVIGATION_BACK},
             [] {
                 EXPECT_EQ(countInBag("fin"), 2);
                 // The way back wipes the voyage off the map as well, so the next one does not
                 // start with old islands and chests.
                 EXPECT_FALSE(bay().getPoint("203")->m_island);
                 EXPECT_THAT(bay().m_treasurePoints, testing::IsEmpty());
             }},
        });
}

}  // namespace
