/*
 * Drives the warehouse through purchases, sales, buybacks, new cells, the ship equipment shop and
 * the use of items, and checks what each call sends, shows and leaves in the bags. Most tests hand
 * play() a stocked login and a list of steps, each with a call, its request, a scripted reply, the
 * tips and events heard and often a check of the state. Every step starts from the same stock, so
 * none builds on the one before it. The tests of limits, refusals, gold and the countdown log in
 * and act directly.
 */
#include "Classes/entity/Warehouse.h"

#include "Classes/entity/Arena.h"
#include "Classes/entity/ShopShipEquip.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/entity/VIPInfo.h"
#include "engine/base/Clock.h"
#include "tests/Classes/entity/StockedTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WarehouseTest : public StockedTest {
protected:
    static Warehouse& warehouse() { return *thePlayer().m_warehouse; }

    // Two rum and three keys lie in cells 0 and 1 of the item bag, one sail in cell 0 of the ship
    // bag, so a position alone does not name an item. The shop starts with 2 windows of at most 4
    // and trade level 1.
    static std::string stocked() {
        return "{'shopWindowCount': 2, 'shopWindowLimit': 4, 'shopTradeLevel': 1, " +
               bagOf({item("rum", 0, 2), item("key", 1, 3), item("sail", 0)}) + "}";
    }

    // The rum in cell 0 is used whatever the kind: the kind does not show in the request, but
    // decides how the reply is read.
    static std::function<void()> use(UsePropertyType kind) {
        return [kind] { warehouse().useProperty(0, kind); };
    }

    /// The reply to using the rum, of which `left` pieces remain.
    static std::string used(int left, const std::string& more) {
        // more must not be empty, as a comma precedes it. With left at 0 the rum's cell is
        // emptied.
        return "{'useItem': " + item("rum", 0, left) + ", " + more + "}";
    }
};

TEST_F(WarehouseTest, ReportsMoreCellsOrWindowsThanTheLimit) {
    // The login gives no shopWindowLimit, so a single window is already too many.
    login("{'wareMaxCount': 81, 'shopWindowCount': 1}");
    EXPECT_THAT(takeReports(), ElementsAre("avail hangar overflow", "shopwindow hangar overflow"));
}

TEST_F(WarehouseTest, SendsNothingThatThePlayerCannotPay) {
    // 21 swords are refused where BuyingSellingAndBuyingBack gets a request out for 20. 1 << 30
    // swords must meet the same tip, although at any price of 2 or more their total passes the
    // range of a 32-bit int. Ship equipment at 26 taken twice makes 52, refused where 50 once is
    // sent in TheShipEquipmentShop. Cell 5 has no entry to buy back and 8 is no kind that is
    // handled, so both end silently.
    const std::pair<std::function<void()>, HeardList> cases[] = {
        {[] { warehouse().purchase("sword", 21); }, {tip("shop02")}},
        {[] { warehouse().purchase("sword", 1 << 30); }, {tip("shop02")}},
        {[] { warehouse().purchase(Item::createItem(parsed(item("hat", 0))).get(), 3); },
         {chargeBox("shop03")}},
        {[] { warehouse().purchaseShipEquip("sail", "s1", 26, 2); }, {tip("shop09")}},
        {[] { warehouse().addCell(1, 101, ITEM_BAG); }, {chargeBox("inventory03"), GBE_BAG_CELLS_ADDED}},
        {[] { warehouse().repoItem(0, "rum"); }, {tip("shop06")}},
        {[] { warehouse().repoItem(5, "rum"); }, {}},
        {[] { warehouse().useProperty(0, static_cast<UsePropertyType>(8)); }, {}},
    };
    login("{" + bagOf({item("rum", 0, 3)}) + "}");
    // Puts the rum of cell 0 on the buyback list without a sale, so that repoItem(0) finds an
    // entry and gets as far as its tip.
    bag().m_repoList.addRepoItem("0", false);
    for (const auto& [attempt, heard] : cases) {
        attempt();
        EXPECT_EQ(takeHeard(), heard);
        EXPECT_THAT(pendingRequests(), IsEmpty());
    }
}

TEST_F(WarehouseTest, OnlyAPaidRefreshNeedsGoldAndItsBoxLeadsToTheRechargePage) {
    login("{'money': 19}");
    warehouse().refreshShipEquipShop(SHOP_REFRESH_BY_PLAYER);
    warehouse().m_freeRefreshTimes = 0;
    // A timed refresh goes out as type=0 even with no free refresh left. The player's own went out
    // as type=1 while one was left, and is now stopped by the 19 gold.
    warehouse().refreshShipEquipShop(SHOP_REFRESH_TIMED);
    warehouse().refreshShipEquipShop(SHOP_REFRESH_BY_PLAYER);
    EXPECT_THAT(pendingRequests(), ElementsAre("shipShopInfo type=1", "shipShopInfo type=0"));
    EXPECT_EQ(takeHeard(), HeardList{chargeBox("shop11")});

    // Declining has no effect; accepting starts the way to the recharge page. The last check uses
    // Contains because the two refreshes were not answered and may still be listed.
    click(MBCLICK_NO);
    EXPECT_THAT(takeWarnings(), IsEmpty());
    click(MBCLICK_YES);
    // The recharge page asks for the VIP record before it opens.
    EXPECT_THAT(pendingRequests(), testing::Contains(HasSubstr("vipInfo")));
}

TEST_F(WarehouseTest, BuyingSellingAndBuyingBack) {
    const auto buy = [] { warehouse().purchase("sword", 20); };
    const auto sell = [](int type) { return [type] { warehouse().sell(type, 0); }; };
    // No earlier sale is carried over into a step, so the rum is put on the buyback list here.
    const auto buyBack = [] {
        bag().m_repoList.addRepoItem("0", false);
        warehouse().repoItem(0, "rum");
    };
    const auto repurchasable = [](size_t count) {
        return [count] { EXPECT_EQ(bag().m_repoList.m_items.size(), count); };
    };
    // bagIs reads count*item@cell, with the count left out for one. The reply with both fail and
    // kitbagFull shows recharge7, so fail goes first. A sale of type 2, neither bag, is met with
    // silence and adds nothing to buy back. The rum bought back lands in cell 5, as the reply's
    // item says, not in cell 0 where it was, and leaves the buyback list; with kitbagFull it stays
    // on the list.
    play(stocked(),
         {
             {buy,
              "shopping count=20 goodsID=sword",
              "{'goodsList': [" + item("sword", 2) + "]}",
              {GBE_ITEM_PURCHASED},
              all(bagIs("sword@2 2*rum@0 3*key@1 sail@0"), firedWith(GBE_ITEM_PURCHASED, true)),
              {GBE_ITEM_PURCHASED}},
             // A refusal ends the wait of the screen that sent the purchase, as a failed request does.
             {buy,
              "shopping count=20 goodsID=sword",
              "{'fail': 1, 'kitbagFull': 1}",
              {tip("recharge7"), GBE_ITEM_PURCHASED},
              firedWith(GBE_ITEM_PURCHASED, false),
              {GBE_ITEM_PURCHASED}},
             {buy,
              "shopping count=20 goodsID=sword",
              "{'kitbagFull': 1}",
              {tip("shop04"), GBE_ITEM_PURCHASED},
              firedWith(GBE_ITEM_PURCHASED, false),
              {GBE_ITEM_PURCHASED}},

             {sell(ITEM_BAG),
              "sell pos=0 type=0",
              "{'type': 0, 'itemID': 'rum', 'pos': 0, 'earnCoin': 800}",
              {tip("inventory08", {"Rum", "800"}), GBE_ITEM_SOLD},
              all(bagIs("3*key@1 sail@0"), repurchasable(1), firedWith(GBE_ITEM_SOLD, true)),
              {GBE_ITEM_SOLD}},
             {sell(SHIP_BAG),
              "sell pos=0 type=1",
              "{'type': 1, 'itemID': 'sail', 'pos': 0, 'earnCoin': 5}",
              {tip("inventory08", {"Sail", "5"}), GBE_ITEM_SOLD},
              bagIs("2*rum@0 3*key@1"),
              {GBE_ITEM_SOLD}},
             {sell(2),
              "sell pos=0 type=2",
              "{'type': 2, 'itemID': 'rum', 'pos': 0}",
              {},
              repurchasable(0),
              {GBE_ITEM_SOLD}},

             {buyBack,
              "repurchase itemID=rum pos=0",
              "{'pos': 0, 'itemList': [" + item("rum", 5, 2) + "]}",
              {tip("shop05"), GBE_ITEM_REPURCHASED},
              all(bagIs("3*key@1 2*rum@5 sail@0"), repurchasable(0)),
              {GBE_ITEM_REPURCHASED}},
             {buyBack,
              "repurchase itemID=rum pos=0",
              "{'kitbagFull': 1}",
              {tip("shop07")},
              repurchasable(1),
              {GBE_ITEM_REPURCHASED}},
         });
}

TEST_F(WarehouseTest, NewCellsGoToTheBagThatTheReplyNames) {
    const auto cells = [](int freeInItemBag, int inShipBag) {
        // The first number counts free cells, the second all cells. A reply of 42 less the two
        // cells that rum and keys fill leaves 40. In the second step the item bag keeps its 40
        // cells, 38 of them free, and the ship bag gets 30.
        return [=] {
            EXPECT_EQ(warehouse().getFreeCellCount(), freeInItemBag);
            EXPECT_EQ(warehouse().m_shipCellCount, inShipBag);
        };
    };
    const HeardList added{tip("inventory02"), GBE_BAG_CELLS_ADDED};
    play(stocked(), {
                        {[] { warehouse().addCell(2, 100, ITEM_BAG); },
                         "addCell count=2 type=0",
                         "{'type': 0, 'cellCount': 42}",
                         added,
                         all(cells(40, 0), firedWith(GBE_BAG_CELLS_ADDED, true)),
                         {GBE_BAG_CELLS_ADDED}},
                        {[] { warehouse().addCell(1, 5, SHIP_BAG); },
                         "addCell count=1 type=1",
                         "{'type': 1, 'cellCount': 30}",
                         added,
                         cells(38, 30),
                         {GBE_BAG_CELLS_ADDED}},
                    });

    login();
    warehouse().addCell(1, 5, ITEM_BAG);
    // A failed request fires the event too, with false, so a screen waiting for the cells hears an
    // end either way.
    failRequest();
    EXPECT_FALSE(lastArg(GBE_BAG_CELLS_ADDED).as<bool>());
}

TEST_F(WarehouseTest, TheShipEquipmentShop) {
    // Two offers share the id s1; the first is kept and the second dropped, which the checks see
    // as one offer named Sail.
    const std::string offers = R"('seInfo': [{'shopItemID': 's1', 'type': 9, 'resID': 'sail'},
                                             {'shopItemID': 's1', 'type': 9, 'resID': 'rum'}])";
    const auto refresh = [] { warehouse().refreshShipEquipShop(SHOP_REFRESH_TIMED); };
    // The purchase marks its offer as sold, so the shop has to be loaded first. Answering the
    // refresh here leaves the purchase as the request that play() looks at.
    const auto buy = [&] {
        refresh();
        answer("{" + offers + "}");
        warehouse().purchaseShipEquip("sail", "s1", 50, 1);
    };
    const auto windowOpened = [&](bool opened) {
        return [=, this] {
            EXPECT_THAT(lastArg(GBE_SHIP_EQUIP_SHOP_REFRESHED).as<ShopRefreshResult>(),
                        FieldsAre(true, opened));
        };
    };
    const GBEVENT_ID refreshed = GBE_SHIP_EQUIP_SHOP_REFRESHED;
    // Windows are compared with the stocked 2: a reply of 2 opens none, 3 gives the tip shop12,
    // and 4, which is also the limit, gives shop13 with trade level 3.
    play(stocked(), {
                        {refresh,
                         "shipShopInfo type=0",
                         "{'shopWindowCount': 2, 'tradeLevel': 1, 'refreshTime': 90, 'freeRreshTime': 1, " +
                             offers + "}",
                         {refreshed},
                         all(windowOpened(false),
                             [] {
                                 EXPECT_EQ(warehouse().m_shipEquipShop.size(), 1u);
                                 EXPECT_EQ(warehouse().shipEquipOffer("s1")->m_name, "Sail");
                                 EXPECT_EQ(warehouse().calRestRefreshTime(), 90);
                                 EXPECT_EQ(warehouse().m_freeRefreshTimes, 1);
                             }),
                         {refreshed}},
                        {refresh,
                         "shipShopInfo type=0",
                         "{'shopWindowCount': 3, 'tradeLevel': 2}",
                         {tip("shop12"), refreshed},
                         windowOpened(true),
                         {refreshed}},
                        {refresh,
                         "shipShopInfo type=0",
                         "{'shopWindowCount': 4, 'tradeLevel': 3}",
                         {tip("shop13", {"3"}), refreshed},
                         windowOpened(true),
                         {refreshed}},
                        {buy,
                         "shopping count=1 goodsID=sail shopItemID=s1",
                         "{'shopItemID': 's1', 'goodsList': [" + item("sail", 1) + "]}",
                         {tip("shop08"), GBE_ITEM_PURCHASED},
                         all(bagIs("2*rum@0 3*key@1 sail@0 sail@1"),
                             [] { EXPECT_TRUE(warehouse().shipEquipOffer("s1")->m_sold); }),
                         {GBE_ITEM_PURCHASED}},
                        {buy,
                         "shopping count=1 goodsID=sail shopItemID=s1",
                         "{'kitbagFull': 1}",
                         {tip("shop10")},
                         {},
                         {GBE_ITEM_PURCHASED}},
                        // An offer that has gone meanwhile stays unsold.
                        {buy,
                         "shopping count=1 goodsID=sail shopItemID=s1",
                         "{'shopItemID': 's1', 'fail': 1}",
                         {tip("recharge7")},
                         [] { EXPECT_FALSE(warehouse().shipEquipOffer("s1")->m_sold); },
                         {GBE_ITEM_PURCHASED}},
                    });
}

TEST_F(WarehouseTest, TheShopCountdownRunsOnWhileTheShopIsClosed) {
    login();
    // The time left is worked out from the clock, with no call needed in between: 300 less 100
    // leaves 200, and 300 less 400 stops at 0 instead of reaching -100.
    for (const auto& [away, left] : {std::pair{100, 200}, {400, 0}}) {
        warehouse().updateRestRefreshTime(300);
        engine::Clock::advance(away);
        EXPECT_EQ(warehouse().calRestRefreshTime(), left);
    }
}

TEST_F(WarehouseTest, UsingSuppliesAndCards) {
    // The event's argument tells whether the item is used up: false with one rum left, true with
    // none.
    const GBEVENT_ID itemUsed = GBE_BAG_ITEM_USED;
    const std::string request = "useProperty pos=0";
    // Bread shows ship43 when the reply has enduGet too, and main05 when it has only powerGet.
    // With effectDay 0 the VIP tip names the level alone, with 7 the level and the days. The gift
    // bag's scrolls land in cell 0, which the last rum has just left, so the cell must be cleared
    // before the rewards are placed. With kitbagFull both rum stay, though the reply's useItem
    // says 0, and no event follows.
    play(stocked(), {
                        {use(USE_PROPERTY_BREAD),
                         request,
                         used(1, "'enduGet': 5, 'powerGet': 5"),
                         {tip("ship43"), itemUsed},
                         all(bagIs("rum@0 3*key@1 sail@0"), firedWith(itemUsed, false))},
                        {use(USE_PROPERTY_BREAD),
                         request,
                         used(0, "'powerGet': 5"),
                         {tip("main05"), itemUsed},
                         all(bagIs("3*key@1 sail@0"), firedWith(itemUsed, true))},
                        {use(USE_PROPERTY_ROB_FLAG),
                         request,
                         used(1, "'robTimes': 6"),
                         {tip("inventory38"), itemUsed},
                         playerHas("{'robTimes': 6}")},
                        {use(USE_PROPERTY_ARENA_WANTED),
                         request,
                         used(1, "'restArTimes': 7"),
                         {tip("inventory39"), itemUsed},
                         [] { EXPECT_EQ(thePlayer().m_arena->m_restArTimes, 7); }},
                        {use(USE_PROPERTY_VIP),
                         request,
                         used(0, "'vipLevel': 2, 'effectDay': 0"),
                         {tip("inventory33", {"2"}), itemUsed},
                         all(firedWith(itemUsed, true), [] { EXPECT_EQ(thePlayer().vipLevel(), 2); })},
                        {use(USE_PROPERTY_VIP),
                         request,
                         used(1, "'vipLevel': 3, 'effectDay': 7"),
                         {tip("inventory35", {"3", "7<item381>"}), itemUsed}},
                        {use(USE_PROPERTY_GIFT_BAG),
                         request,
                         used(0, "'rewardCoin': 100, 'rewardPrestige': 3, 'rewardList': [" +
                                     reward("scroll", 0, 2) + "]"),
                         {tip("inventory26", {"100<item89> 3<item225> Scroll x2 "}), itemUsed},
                         bagIs("3*key@1 2*scroll@0 sail@0")},
                        {use(USE_PROPERTY_GIFT_BAG),
                         request,
                         used(0, "'kitbagFull': 1"),
                         {tip("inventory25")},
                         bagIs("2*rum@0 3*key@1 sail@0")},
                    });
}

TEST_F(WarehouseTest, ABoxGivesTheFirstKindOfRewardThatApplies) {
    // openText is the tip for a box opened with a key: the step with useKey shows inventory26, the
    // others inventory16.
    setTable("key", "{'rum': {'openText': 'inventory26'}}");
    setTable("treasure", "{'set1': {'extra': {'t1': {'name': 'Goblet'}}}}");
    const std::string scrolls = "'rewardList': [" + reward("scroll", 2, 2) + "]";
    const std::string request = "useProperty pos=0";
    const auto open = use(USE_PROPERTY_BOX);
    // Coins go before rewardList: with both in one reply, just the 30 coins are shown and no
    // scroll enters the bag. With useKey the keys go from 3 to 2 and the scrolls to cell 2. The
    // treasure's tip finds the name Goblet in the table by trID. An empty rewardList still shows a
    // tip, with nothing filled in, and fires the event.
    play(stocked(),
         {
             {open,
              request,
              used(1, "'rewardCoin': 30, " + scrolls),
              {tip("inventory16", {"30<item89>"}), GBE_BAG_ITEM_USED},
              bagIs("rum@0 3*key@1 sail@0")},
             {open,
              request,
              used(0, "'useKey': [" + item("key", 1, 2) + "], " + scrolls),
              {tip("inventory26", {"Scroll x2"}), GBE_BAG_ITEM_USED},
              bagIs("2*key@1 2*scroll@2 sail@0")},
             {open,
              request,
              used(1, "'trID': 't1', 'trCount': 1, 'tsBean': {'resID': 'set1'}, 'trReward': {}"),
              {tip("inventory16", {"Goblet x1"}), GBE_BAG_ITEM_USED},
              [&] { EXPECT_NE(thePlayer().m_treasureList->getTreasureFromList("set1"), nullptr); }},
             {open, request, used(1, "'rewardList': []"), {tip("inventory16"), GBE_BAG_ITEM_USED}},
         });
}

TEST_F(WarehouseTest, AnInvitationBringsAnAdventurerOrItems) {
    // The tip about the new teammate draws on both tables: quality 4 gives the colour after Mary's
    // name, resID hero the greeting.
    setTable("quality", "{'4': {'color': 'purple_1'}}");
    setTable("player", "{'hero': {'mess': 'Ahoy'}}");
    const std::string request = "useProperty pos=0";
    const auto invite = use(USE_PROPERTY_INVITATION);
    // kitbagFull goes before recruitAll: both together give recruit20, recruitAll alone recruit22.
    // Neither reply has a useItem, and no event is fired.
    play(stocked(),
         {
             {invite,
              request,
              used(0,
                   "'partner': {'pID': 'p9', 'resID': 'hero', 'name': 'Mary', 'quality': 4, 'isSuper': 1, "
                   "'ranks': 1, "
                   "'str': 1}, 'pList': [{'pID': 'p9', 'str': 8}]"),
              {tip("recruit10", {"Mary@purple_1", "Ahoy"}), GBE_INVITATION_USED, GBE_INVITATION_USED_IN_BAG},
              [&] {
                  Teammate* mary = thePlayer().m_team->getTeamateByID("p9");
                  // The event must carry the very teammate now in the team, not a copy.
                  ASSERT_EQ(lastArg(GBE_INVITATION_USED).as<Teammate*>(), mary);
                  EXPECT_EQ(mary->queryInt("str"), 8);
                  EXPECT_TRUE(thePlayer().m_superRecruited);
                  EXPECT_TRUE(lastArg(GBE_INVITATION_USED_IN_BAG).as<bool>());
              }},
             {invite,
              request,
              used(1, "'rewardList': [" + reward("soul", 2, 1) + "]"),
              {tip("recruit19", {"Soul"}), GBE_INVITATION_USED_IN_BAG},
              bagIs("rum@0 3*key@1 soul@2 sail@0")},
             {invite, request, "{'kitbagFull': 1, 'recruitAll': 1}", {tip("recruit20")}},
             {invite, request, "{'recruitAll': 1}", {tip("recruit22")}},
         });
}

}  // namespace
