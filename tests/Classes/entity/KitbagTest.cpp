/*
 * Follows items through the player's bag: filing at login, pushes from the server, use, sale and
 * sorting. Equipment, goods, reels and souls share the cells of the item bag, while ship equipment
 * has cells of its own, so the same position can be taken in both. Most tests log in with a
 * stocked bag, change it through one group of calls and compare the text from bagText, which
 * writes a piece as count*resID@cell and leaves out a count of 1.
 */
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/ForgeReelItem.h"
#include "tests/Classes/entity/StockedTest.h"

namespace {

class KitbagTest : public StockedTest {
protected:
    // Sail and sword both sit in cell 0, which works because they belong to different bags. The
    // oddity is listed as well but is not kept at login.
    static std::string stocked() {
        return "{" +
               bagOf({item("sail", 0), item("recipe", 4), item("soul", 3), item("plan", 2), item("rum", 1, 2),
                      item("sword", 0), item("oddity", 5)}) +
               "}";
    }
};

TEST_F(KitbagTest, FilesTheLoginItemsByKindAndCountsThem) {
    login(stocked());
    EXPECT_EQ(bagText(), "sword@0 2*rum@1 plan@2 soul@3 recipe@4 sail@0");
    EXPECT_EQ(bag().getBagGridCount(), 4);
    EXPECT_EQ(bag().getShipBagGridCount(), 1);
    // The type only selects the bag to search: asking for a cannon finds the sail in cell 0, and
    // asking for a soul finds the sword.
    EXPECT_EQ(bag().getItem("0", "pos", ITEM_TYPE_CANNON)->m_name, "Sail");
    EXPECT_EQ(bag().getItem("0", "pos", ITEM_TYPE_SOUL)->m_name, "Sword");
    EXPECT_EQ(bag().getFReelItemByEquipID("sword"), bag().getFReelItem("plan", "itemID"));
    EXPECT_EQ(bag().getFReelItemByEquipID("hat"), nullptr);

    // The rum goes to another cell, so the count by ID sums both stacks: 2 + 5 = 7.
    bag().addItems(
        parsed("[" + item("rum", 9, 5) + ", {'type': 9, 'itemID': 'sail_0', 'pos': 1, 'count': 3}]"));
    EXPECT_EQ(bag().getGoodsItemCount("rum"), 7);
    EXPECT_EQ(bag().getGoodsItemCount("plan"), 1);
    EXPECT_EQ(bag().getShipEquipNumofLevel0("sail"), 3);
    // Counts pieces and not their stack sizes: the sail from the login and the new stack of three
    // make 2.
    EXPECT_EQ(bag().getShipEquipNumOfType(ITEM_TYPE_SAIL), 2);
}

TEST_F(KitbagTest, APushedItemReplacesWhatWasInItsCellOfItsOwnBag) {
    login(stocked());
    // Key and hat both go to cell 3, so the key pushes out the soul and the hat then pushes out
    // the key. The sail in cell 1 leaves the rum in cell 1 alone.
    push("{'itemList': [" + item("key", 3) + "," + item("hat", 3) + "," + item("sail", 1) + "," +
         item("oddity", 7) + "]}");
    EXPECT_EQ(bagText(), "sword@0 hat@3 2*rum@1 plan@2 recipe@4 sail@0 sail@1 oddity@7");
}

TEST_F(KitbagTest, ARecordForAnOccupiedCellOnlySetsTheCount) {
    login(stocked());
    // Unlike a push, this leaves the rum in its cell and only sets its count, here to 0. A count
    // of 0 does remove the sail below.
    bag().addItem(parsed(item("key", 1, 0)));
    bag().addSoulItem(parsed(item("soul", 3, 4)));
    bag().addForgeReelItem(std::make_unique<ForgeReelItem>(parsed(item("plan", 2, 3))));
    bag().addShipEquip(parsed(item("sail", 0, 0)));
    EXPECT_EQ(bagText(), "sword@0 0*rum@1 3*plan@2 4*soul@3 recipe@4");
}

TEST_F(KitbagTest, AStackUsedUpByIDLeavesTheBagButStaysReadable) {
    login(stocked());
    // Taken before the stack is used up, to show that the object outlives its place in the bag.
    const Item* rum = bag().getKitbagItem("rum", "itemID");
    // A negative amount is ignored; otherwise the next call would not bring the count from 2 to 1.
    bag().consumeGoodsItems("rum", -1);
    bag().consumeGoodsItems("rum", 1);
    EXPECT_EQ(bag().getGoodsItemCount("rum"), 1);
    bag().consumeGoodsItems("rum", 1);
    EXPECT_EQ(bag().getKitbagItem("rum", "itemID"), nullptr);
    EXPECT_EQ(rum->queryInt("count"), 0);
}

TEST_F(KitbagTest, ConsumingByCellTakesTheNewCountWithinOneKind) {
    login(stocked());
    // The count is what remains, not what is used, so 2 becomes 9. The next call names the sword's
    // cell but leaves the sword, as it is no goods item, and the soul stays because its itemID
    // differs.
    bag().consumeGoodsItems(parsed("{'pos': 1, 'count': 9}"));
    bag().consumeGoodsItems(parsed("{'pos': 0, 'count': 0}"));
    bag().consumeSoulItem(parsed("{'itemID': 'other', 'pos': 3, 'count': 0}"));
    bag().consumeForgeReels(parsed(item("plan", 2, 0)));
    bag().consumeShipEquips(parsed("{'pos': 0, 'count': 0}"));
    EXPECT_EQ(bagText(), "sword@0 9*rum@1 soul@3 recipe@4");
}

TEST_F(KitbagTest, TheTwoSearchesForTheBestPieceBreakTiesDifferently) {
    login("{" +
          bagOf({item("sword", 0, 1, "'upLevel': 2"), item("sword", 1, 1, "'upLevel': 5"),
                 item("sword", 2, 1, "'upLevel': 5"), item("hat", 3, 1, "'upLevel': 9")}) +
          "}");
    // Cells 1 and 2 both hold a sword of level 5: this search keeps the later one, the next search
    // the earlier one.
    EXPECT_EQ(bag().getEquipMaxLevelByResID("sword")->queryInt("pos"), 2);
    EXPECT_EQ(bag().getMaxEquipItem("sword")->queryInt("pos"), 1);
    EXPECT_EQ(bag().getEquipMaxLevelByResID("rum"), nullptr);

    EXPECT_EQ(bag().takeEquipItem("hat", "itemID")->m_name, "Hat");
    EXPECT_EQ(bag().takeEquipItem("hat", "itemID"), nullptr);
}

TEST_F(KitbagTest, AGiftBagOpensAtItsLevel) {
    const std::string hamper = bagOf({item("hamper", 0)});
    EXPECT_FALSE(login("{'level': 12, " + hamper + "}").m_kitbag->getIsGiftOpen());
    EXPECT_TRUE(login("{'level': 13, " + hamper + "}").m_kitbag->getIsGiftOpen());
}

TEST_F(KitbagTest, TheRepurchaseListKeepsTheNewestTwentyFourInOrder) {
    RepoList& sold = login().m_kitbag->m_repoList;
    for (int count = 1; count <= 25; ++count) {
        // Selling frees cell 7 each time, so the next record makes a new item there instead of
        // changing the count of the old one.
        bag().addItem(parsed(item("rum", 7, count)));
        sold.addRepoItem("7", false);
    }
    ASSERT_EQ(sold.m_items.size(), 24u);
    // The newest sale comes first, so index i holds the count 25 - i, and the sale with count 1
    // has dropped out.
    EXPECT_EQ(sold.getRepoItem(0)->queryInt("count"), 25);
    EXPECT_EQ(sold.getRepoItem(23)->queryInt("count"), 2);

    const Item* boughtBack = sold.getRepoItem(1);
    EXPECT_TRUE(sold.removeRepoItem(1));
    // An index past the end also returns true but removes nothing, so 23 items remain.
    EXPECT_TRUE(sold.removeRepoItem(99));
    EXPECT_EQ(sold.m_items.size(), 23u);
    EXPECT_EQ(sold.getRepoItem(1)->queryInt("count"), 23);
    EXPECT_EQ(boughtBack->queryInt("count"), 24);
}

TEST_F(KitbagTest, SortingReplacesOneBagAndLosesNoComposeReel) {
    const auto sortItems = [] { bag().ArrangeKitbag(ITEM_BAG); };
    const auto sortShipBag = [] { bag().ArrangeKitbag(SHIP_BAG); };
    // Every step starts again from the stocked bag. A reply replaces only the bag that was sorted,
    // and the last one, which has no type, moves the compose reel to cell 8 although the ship bag
    // was asked for.
    play(stocked(), {
                        {sortItems,
                         "kitbagSort type=0",
                         "{'type': 0, " + bagOf({item("rum", 0, 2), item("sword", 1)}) + "}",
                         {GBE_BAG_ARRANGED},
                         bagIs("sword@1 2*rum@0 sail@0")},
                        {sortShipBag,
                         "kitbagSort type=1",
                         "{'type': 1, " + bagOf({item("sail", 6)}) + "}",
                         {GBE_BAG_ARRANGED},
                         bagIs("sword@0 2*rum@1 plan@2 soul@3 recipe@4 sail@6")},
                        {sortShipBag,
                         "kitbagSort type=1",
                         "{" + bagOf({item("recipe", 8)}) + "}",
                         {GBE_BAG_ARRANGED},
                         bagIs("sword@0 2*rum@1 plan@2 soul@3 recipe@8")},
                    });
}

}  // namespace
