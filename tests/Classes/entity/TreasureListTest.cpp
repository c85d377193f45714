/*
 * Checks the player's treasure sets: which piece would finish a set, how pushed records are
 * merged, and how searching, robbing and trapping change the pieces. Some lookups read the
 * treasure table, which knows sets the player lacks, and others read the list filled at login; the
 * tests keep the two apart. The command rows each begin with a new login, so their counts do not
 * add up.
 */
#include "Classes/entity/TreasureList.h"

#include "tests/Classes/entity/EntityTest.h"
#include "tests/Classes/entity/RecordChecks.h"

namespace {

// Of the crown's pieces only b is missing, so gaining it would complete the set.
constexpr char kLogin[] = R"({
    'robTimes': 5, 'kitbagList': [{'type': 5, 'itemID': 'trap', 'pos': 0, 'count': 3}],
    'treasureSet': [
        {'resID': 'crown', 'complete': 0,
         'treasure': {'a': {'resID': 'a', 'count': 1}, 'b': {'resID': 'b', 'count': 0}, 'c': {'resID': 'c', 'count': 2}}},
        {'resID': 'map', 'complete': 2, 'treasure': {}}]
})";

TreasureList& treasures() {
    return *thePlayer().m_treasureList;
}

Treasure& crown() {
    return *treasures().getTreasureFromList("crown");
}

class TreasureListTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // The set 'urn' is in the table but not in the login reply, and it has no order.
        setTable("treasure", R"({'crown': {'order': 3, 'extra': {'a': {}, 'b': {}, 'c': {}}},
                                 'map': {'order': 1}, 'urn': {'extra': {'lid': {}}}})");
    }
};

TEST_F(TreasureListTest, KnowsWhichPieceWouldCompleteASet) {
    login(kLogin);
    EXPECT_TRUE(treasures().isListComplete("b"));
    // Piece a is already held, and b would still be missing. The piece 'lid' belongs to a set the
    // player does not have.
    EXPECT_FALSE(treasures().isListComplete("a"));
    EXPECT_FALSE(treasures().isListComplete("lid"));
    EXPECT_EQ(treasures().getTreasure("c"), &crown());
    EXPECT_EQ(treasures().getTreasure("lid"), nullptr);
    EXPECT_EQ(TreasureList::getTreasureListId("lid"), "urn");
    EXPECT_EQ(TreasureList::getTreasureListId("z"), "");
    // Counts sets, not completions: the map's value of 2 makes it one.
    EXPECT_EQ(treasures().getCompleteCount(), 1);
}

TEST_F(TreasureListTest, PushedSetsReachOnlyThePlayersOwnList) {
    login(kLogin);
    // Must exist before the push, so that it has the chance to react to it and is seen to stay
    // empty.
    const TreasureList friends(Json::Value(), 0, 0, Json::Value(), Owner::Friend);
    push("{'tsBean': {'resID': 'urn'}, 'robList': [1], 'treasureSet': [{'resID': 'crown', 'complete': 1}]}");

    // The set without an order comes first, followed by map (1) and crown (3).
    EXPECT_EQ(column(treasures().m_treasures, "resID"), "urn map crown");
    EXPECT_EQ(crown().queryInt("complete"), 1);
    EXPECT_EQ(treasures().m_robList, parsed("[1]"));
    EXPECT_EQ(friends.getCount(), 0);
    EXPECT_TRUE(friends.m_robList.isNull());
}

TEST_F(TreasureListTest, Commands) {
    // Has no opening brace but closes the whole reply, so each row can put its own members in
    // front.
    const std::string robbed = "'tsBean': {'resID': 'crown', 'treasure': {'b': {'count': 1}}}}";
    const auto rob = [] { treasures().sendRobTreasure("b", "r7"); };
    // Only the number 1 counts as a win. With 'win': true the piece is not gained and stays at 0,
    // and without robTimes in the reply the 5 tries remain.
    const auto leftWith = [](int pieces, int tries) {
        return [=] {
            EXPECT_EQ(crown().getCount("b"), pieces);
            EXPECT_EQ(thePlayer().queryInt("robTimes"), tries);
        };
    };
    play(
        kLogin,
        {
            {[] { treasures().sendFindTreasure("b"); },
             "findTreasure treasureID=b",
             "{'roleList': [{'rid': 'r9'}, {'rid': 'r7'}]}",
             {GBE_TREASURE_FOUND},
             [] { EXPECT_EQ(treasures().getOtherRole("r7"), treasures().m_otherRoles.at(1).get()); }},
            {rob,
             "robTreasure holderID=r7 treasureID=b",
             "{'win': 1, 'robTimes': 4, " + robbed,
             {GBE_TREASURE_ROBBED},
             leftWith(1, 4)},
            {rob,
             "robTreasure holderID=r7 treasureID=b",
             "{'win': true, " + robbed,
             {GBE_TREASURE_ROBBED},
             leftWith(0, 5)},
            {[] { treasures().sendSetTrap("a"); },
             "setTrap treasureID=a",
             "{'tSetID': 'crown', 'tID': 'a', 'trap': 2, 'item': {'pos': 0, 'count': 2}}",
             {GBE_TRAP_SET},
             [] {
                 EXPECT_EQ(crown().getTrapCount("a"), 2);
                 // The reply's count is what is left of the 3 traps; its 'trap' value goes to
                 // piece a.
                 EXPECT_EQ(countInBag("trap"), 2);
             }},
            {[] { treasures().requestList(); },
             "getFightReport",
             "{'repList': [3]}",
             {GBE_FIGHT_REPORTS},
             [this] { EXPECT_EQ(lastArg(GBE_FIGHT_REPORTS).json()["repList"], parsed("[3]")); }},
            {[] { treasures().requestActorInfo("r7"); }, "getFriendInfo friendID=r7", "{}", {GBE_ACTOR_INFO}},
        });
}

}  // namespace
