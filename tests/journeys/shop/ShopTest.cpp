/*
 * Plays the shop screens by taps and drags, then checks what is drawn, which messages come and
 * which requests reach the server. The tests mostly run one cycle: a tap on a cell raises the
 * IteminfoBox, a tap on its button buys or exchanges, and the last request or the player's state
 * is compared afterwards. openShop() brings up the ordinary shop, while the merchant's tests show
 * ShipEquipShopForm and read its cells directly. Widgets are found by class and index or by
 * picture name, so cell order and image names are part of what is held fixed. A test that needs
 * another role quits, logs in and pushes the screen again before it opens a form.
 */
#include <json/writer.h>

#include "Classes/GlobalData.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/ShopShipEquip.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/TipBox.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/shop/ClassificBar.h"
#include "Classes/gui/scene/shop/Hangar.h"
#include "Classes/gui/scene/shop/IteminfoBox.h"
#include "Classes/gui/scene/shop/ShipEquipShopForm.h"
#include "Classes/gui/scene/shop/ShopForm.h"
#include "Classes/gui/scene/shop/TradeVolumeBar.h"
#include "Classes/gui/scene/skill/AdvancedSkillsForm.h"
#include "engine/io/Bitmap.h"
#include "engine/scene/Director.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class ShopJourney : public BlankScreenJourney {
protected:
    using BlankScreenJourney::BlankScreenJourney;

    // Goes through thePlayer() at each call, so a test that logs in again keeps no warehouse from
    // the session before.
    static Warehouse& warehouse() { return *thePlayer().m_warehouse; }

    // Hands the form back only once the screen has settled, so callers can tap and count cells at
    // once. The reference is good while that form is open; after closing the shop, a test has to
    // fetch the form anew.
    ShopForm& openShop(SHOP_TYPE tab) {
        ui().showShopForm(tab);
        ShopForm& shop = form<ShopForm>();
        settle();
        return shop;
    }

    bool boxShown() { return sees(ofClass<IteminfoBox>()); }
};

// Works out the expected number from the tables: goods that belong on the weapons tab are split by
// level, and the cells with an item must number exactly those within the player's level. Some
// goods have to lie above that level, or the test would prove nothing.
TEST_F(ShopJourney, GoodsAboveThePlayersLevelAreHidden) {
    quit();
    login(As::Beginner);
    pushScreen();
    openShop(SHOP_TYPE_WEAPON);
    const int level = thePlayer().queryInt("level");
    int above = 0;
    int within = 0;
    for (const Json::Value& entry : tables().shop()) {
        const Json::Value& goods = json::at(tables().item(), json::asString(entry, "resID"));
        // Goods of the other tabs enter neither count.
        if (!GlobalData::instance()->shopTabTypes[SHOP_TYPE_WEAPON].contains(itemTypeOf(goods))) continue;
        // The conditional picks the counter itself and the increment acts on it: for a player of
        // level 10, goods of level 10 add to within and goods of level 11 to above.
        ++(json::asInt(goods, "level") > level ? above : within);
    }
    ASSERT_GT(above, 0) << "the weapons tab needs goods above level " << level;
    std::vector<const Item*> shown;
    // A cell can be without an item, so the number of cells alone would overstate the goods.
    for (Hangar* cell : all<Hangar>()) {
        if (cell->item()) shown.push_back(cell->item());
    }
    EXPECT_EQ(std::ssize(shown), within);
    for (const Item* goods : shown) EXPECT_LE(json::asInt(*goods->m_config, "level"), level);
}

TEST_F(ShopJourney, GoodsAreBoughtOneOrTenAtATime) {
    ShopForm& shop = openShop(SHOP_TYPE_WEAPON);
    // The grid is filled up with empty cells to whole pages, so the remainder is zero however many
    // goods there are.
    EXPECT_EQ(all<Hangar>().size() % ShopForm::kPageSize, 0u);
    shot("weapons");

    tap(ofClass<Hangar>().nth(0));
    expect(ofClass<IteminfoBox>());
    EXPECT_FALSE(shop.infoBox()->isBuyTenShown());  // equipment comes one at a time
    shot("weapon-chosen");
    tap(picture("all_goumai.png"));
    expectMessage("shop01");
    // Parameters are compared as text, hence the quoted number.
    EXPECT_EQ(lastRequest("shopping").params.at("count"), "1");

    // A second tap on the chosen cell puts the box away.
    tap(ofClass<Hangar>().nth(0));
    expectGone(ofClass<IteminfoBox>());

    tap(picture("inventory_daoju.png"));
    tap(ofClass<Hangar>().nth(6));
    // The taps that follow need the button for ten, so the test ends here if it is not shown.
    ASSERT_TRUE(shop.infoBox()->isBuyTenShown());
    shot("props-chosen");
    tap(picture("inventory_shige.png"));
    expectMessage("shop01");
    // The ten pieces travel as one request with a count of 10.
    EXPECT_EQ(lastRequest("shopping").params.at("count"), "10");

    // Gold that does not reach asks for a recharge, and YES leads to the recharge list.
    thePlayer().setMoney(0);
    // The box stays open after a purchase, so the button can be tapped again without choosing the
    // cell anew.
    tap(picture("inventory_shige.png"));
    expectMessage("shop03");
    tap(picture("all_chongzhi.png"));
    expect(ofClass("PutVIPForm"));
}

// The tips of a purchase leave the item's Buy buttons in sight, for the next purchase, at the design's size
// and in a taller window, wherever the box stands.
class BuyTipsJourney : public ShopJourney, public testing::WithParamInterface<Size> {
protected:
    // The window's size is handed to the base before the body runs. googletest sets the parameter
    // before it constructs the fixture, so GetParam() can already be used here.
    BuyTipsJourney() : ShopJourney(inWindow(GetParam())) {}
};

// Takes the tips' boxes shortly after a purchase and holds them against the window's edges, the
// buy buttons and the words inside the item's box.
TEST_P(BuyTipsJourney, TheTipsOfAPurchaseLeaveTheBuyButtonsInSight) {
    openShop(SHOP_TYPE_WEAPON);
    for (const int cell : {0, 12}) {
        SCOPED_TRACE(cell);
        tap(ofClass<Hangar>().nth(cell));
        expect(ofClass<IteminfoBox>());
        tap(picture("all_goumai.png"));
        expectMessage("shop01");
        wait(0.8);
        // One snapshot serves all the checks below. It has to be taken while the tips are still
        // up, and an empty one ends the test, since the loops over it would otherwise pass without
        // checking anything.
        const std::vector<drive::Sight> tips = ofClass<TipBox>().find();
        ASSERT_FALSE(tips.empty());
        const engine::Size window = engine::winSize();
        for (const drive::Sight& tip : tips)
            EXPECT_TRUE(tip.box.minX() >= 0 && tip.box.minY() >= 0 && tip.box.maxX() <= window.width &&
                        tip.box.maxY() <= window.height)
                << "a tip reaches out of the window, to " << tip.box.maxY();
        // Where the button for ten is not shown, as with equipment, find() yields nothing and the
        // inner loop has nothing to compare.
        for (const char* button : {"all_goumai.png", "inventory_shige.png"}) {
            for (const drive::Sight& shown : picture(button).find()) {
                for (const drive::Sight& tip : tips)
                    EXPECT_FALSE(tip.box.intersects(shown.box)) << "a tip lies on " << button;
            }
        }
        for (const drive::Sight& words : ofClass<FontText>().within(ofClass<IteminfoBox>()).find()) {
            // A label without text shows nothing that a tip could cover.
            if (words.text.empty()) continue;
            for (const drive::Sight& tip : tips)
                EXPECT_FALSE(tip.box.intersects(words.box)) << "a tip lies on \"" << words.text << "\"";
        }
        // The cell and the window's width go into the picture's name: cell 12 in a window 1024
        // wide gives bought-12-1024.
        shot("bought-" + std::to_string(cell) + "-" + std::to_string(static_cast<int>(GetParam().width)));
        tap(ofClass<Hangar>().nth(cell));
        expectGone(ofClass<IteminfoBox>());
        // Gives this purchase's tips time to go, so that the next round does not measure them
        // along with its own.
        wait(4);
    }
}

// The prefix is left empty, and windowSizeName supplies the part of each test's name that tells
// the sizes apart.
INSTANTIATE_TEST_SUITE_P(, BuyTipsJourney, testing::ValuesIn(kWindowSizes), windowSizeName);

TEST_F(ShopJourney, ATabOrACellClicksOnlyForATouchThatBeganAndEndedOnIt) {
    openShop(SHOP_TYPE_WEAPON);
    // Each touch leaves the widget where it began: neither that one nor the one where it ends clicks.
    drag(ofClass<ClassificBtn>().nth(2), ofClass<ClassificBtn>().nth(3));
    // The way back makes each of the two tabs once the start and once the end of a touch.
    drag(ofClass<ClassificBtn>().nth(3), ofClass<ClassificBtn>().nth(2));
    settle();
    const auto tabs = all<ClassificBtn>();
    ASSERT_GE(tabs.size(), 4u);
    // The shop was opened on the weapons tab, which is the first, so that one alone may be marked.
    EXPECT_TRUE(tabs[0]->getState());
    for (size_t i = 1; i < tabs.size(); ++i) EXPECT_FALSE(tabs[i]->getState()) << "tab " << i;

    drag(ofClass<Hangar>().nth(0), ofClass<Hangar>().nth(ShopForm::kColumns));
    drag(ofClass<Hangar>().nth(ShopForm::kColumns), ofClass<Hangar>().nth(0));
    settle();
    EXPECT_FALSE(boxShown());

    // Plain taps on the same kinds of widget do work, which shows that the drags were ignored for
    // where they ended and not because the controls were dead.
    tap(ofClass<ClassificBtn>().nth(1));
    EXPECT_TRUE(all<ClassificBtn>()[1]->getState());
    tap(ofClass<Hangar>().nth(0));
    expect(ofClass<IteminfoBox>());
}

TEST_F(ShopJourney, EveryTabShowsWholeAboveTheBoardsFrame) {
    // The depth of the wood at the board's foot.
    constexpr float kBoardBeam = 12;
    openShop(SHOP_TYPE_WEAPON);
    const auto tabs = all<ClassificBtn>();
    ASSERT_EQ(tabs.size(), 5u);
    // The board is two parents up from a tab's button, so a change in how the tabs are nested has
    // to be followed here and in the test of the wood below.
    const engine::Node& board = *tabs[0]->getParent()->getParent();
    // The beam's depth is given in the board's own units and has to be scaled to the screen: a
    // board 600 high that is drawn 900 high gives 1.5, and the beam of 12 becomes 18.
    const float scale = board.worldBox().size.height / board.getContentSize().height;
    for (size_t i = 0; i < tabs.size(); ++i) {
        // World coordinates grow upwards, so minY() is the lower edge of the tab and of the board.
        EXPECT_GE(tabs[i]->worldBox().minY(), board.worldBox().minY() + kBoardBeam * scale) << "tab " << i;
    }
}

class TallShopJourney : public ShopJourney {
protected:
    TallShopJourney() : ShopJourney(inWindow({1024, 768})) {}
};

// A window taller than the design's shows more wood under the board, which hangs from the top: planks as the
// board's beam has, not one row of its pixels drawn out into a bare band.
TEST_F(TallShopJourney, TheWoodUnderTheBoardShowsPlanks) {
    // The sums of red, green and blue of a plank's dark outline and of its lit wood.
    constexpr int kOutline = 200;
    constexpr int kLitWood = 300;
    openShop(SHOP_TYPE_WEAPON);
    const engine::Node& board = *all<ClassificBtn>().front()->getParent()->getParent();
    const float foot = board.worldBox().minY();
    // The band has to be high enough to hold planks at all, or the count below would say nothing
    // about how it is drawn.
    ASSERT_GT(foot, 20);
    shot("tall");
    const engine::Bitmap screen = engine::Director::instance().screenshot();
    const auto brightness = [&](int y) {
        const engine::Pixel& pixel = screen.at(screen.width() / 2, y);
        return pixel.r + pixel.g + pixel.b;
    };
    // Down the band's middle column, from the board's foot to the window's (the bitmap's rows run from the
    // top): a row drawn out fades from the board's shadow into one colour, planks turn from an outline to
    // lit wood again and again.
    int planks = 0;
    // Turns the board's foot, measured from below, into a row counted from above: with 768 rows
    // and a foot at 68 the scan begins at row 701. The condition keeps the lower row of each pair
    // inside the bitmap.
    for (int y = screen.height() - static_cast<int>(foot) + 1; y + 1 < screen.height(); ++y) {
        // Adds one where a dark row is followed directly by a lit one: sums of 150, 320, 310, 180
        // and 305 make two planks.
        planks += brightness(y) < kOutline && brightness(y + 1) > kLitWood;
    }
    EXPECT_GE(planks, 3) << "the band under the board is bare";
}

TEST_F(ShopJourney, ShipLooksAreBoughtForGoldAndSoldItemsBoughtBack) {
    ShopForm& shop = openShop(SHOP_TYPE_APPEARANCE);
    tap(ofClass<Hangar>().nth(0));
    expect(ofClass<IteminfoBox>());
    shot("looks");
    tap(picture("all_goumai.png"));
    expectMessage("ship30");
    expectMessage("shop01");
    EXPECT_FALSE(lastRequest("buyFashion").params.at("sfID").empty());

    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<ShopForm>());
    // sell() wants a position in the bag and not an ID, so the item is looked up first and asked
    // for its pos.
    const Item* sold = thePlayer().m_kitbag->getKitbagItem("PYS", "itemID");
    ASSERT_NE(sold, nullptr);
    warehouse().sell(ITEM_BAG, sold->queryInt("pos"));
    expectMessage("inventory08");

    openShop(SHOP_TYPE_REPURCHASE);
    // The tab has its 24 cells even for a single sold item. That there was only one shows at the
    // end, when no cell holds an item after the purchase.
    EXPECT_EQ(all<Hangar>().size(), 24u);
    EXPECT_FALSE(sees(picture("inventory_shige.png")));
    tap(ofClass<Hangar>().nth(0));
    // The shop was closed and opened again in between, so the box is reached through the form of
    // now and not through the reference from the first opening.
    EXPECT_EQ(form<ShopForm>().infoBox()->shopState(), SHOP_STATE_REPURCHASE);
    shot("buy-back");
    tap(picture("inventory_gouhuizi.png"));
    expectMessage("shop05");
    EXPECT_EQ(lastRequest("repurchase").params.at("pos"), "0");
    expectGone(ofClass<IteminfoBox>());
    EXPECT_EQ(std::ranges::count_if(all<Hangar>(), [](const Hangar* cell) { return cell->item(); }), 0);
    (void)shop;
}

TEST_F(ShopJourney, TheMerchantsWindowsFillTheirFrame) {
    ui().showShipEquipShopForm();
    ShipEquipShopForm& shop = form<ShipEquipShopForm>();
    settle();
    ASSERT_FALSE(shop.cells().empty());
    // Grows to enclose each cell in turn: boxes from {10, 10} to {20, 20} and from {30, 10} to
    // {40, 20} give a corner at {10, 10} and a size of 30 by 10. It starts from a real cell, since
    // an empty rectangle would draw the origin into the result.
    engine::Rect windows = shop.cells().front()->worldBox();
    for (const Hangar* cell : shop.cells()) {
        const engine::Rect box = cell->worldBox();
        const float left = std::min(windows.minX(), box.minX());
        const float bottom = std::min(windows.minY(), box.minY());
        // The right and upper edges are still read from the old rectangle, because the new one is
        // assigned only when it is complete.
        windows = {
            {left, bottom},
            {std::max(windows.maxX(), box.maxX()) - left, std::max(windows.maxY(), box.maxY()) - bottom}};
    }
    const engine::Rect frame = expect(picture("all_xian_").within(ofClass<ShipEquipShopForm>())).box;
    // The tolerance follows the size of a cell, so it holds at different scales: a cell 80 wide
    // allows 20 either way.
    const float cell = shop.cells().front()->worldBox().size.width;
    EXPECT_NEAR(windows.centre().x, frame.centre().x, cell / 4);
    EXPECT_NEAR(windows.centre().y, frame.centre().y, cell / 4);
    // The frame closes round them, with no bare wood of a window's width inside it.
    EXPECT_NEAR(windows.size.width, frame.size.width, cell / 4);
    EXPECT_NEAR(windows.size.height, frame.size.height, cell / 4);
    shot("merchant-windows");
}

TEST_F(ShopJourney, TheMerchantsOffersAreExchangedForPrestigeAndRefreshedFreeThenForGold) {
    ui().showShipEquipShopForm();
    ShipEquipShopForm& shop = form<ShipEquipShopForm>();
    settle();
    // Opening the form sends a single request, of type 0; the refresh that costs gold sends type 1
    // at the end.
    ASSERT_EQ(requests("shipShopInfo").size(), 1u);
    EXPECT_EQ(requests("shipShopInfo").front().params.at("type"), "0");
    const auto& cells = shop.cells();
    ASSERT_EQ(std::ssize(cells), warehouse().m_shopWindowLimit);
    EXPECT_EQ(cells[0]->state(), HANGARSTATE_ITEM);
    EXPECT_EQ(cells.back()->state(), HANGARSTATE_LOCKED);
    expect(text("(2)"));
    shot("merchant");

    // Open windows come first, so their count is also the index of the first locked one: with 3
    // open, cells 0 to 2 are open and cell 3 is locked.
    tap(ofClass<Hangar>().nth(warehouse().m_shopWindowCount));
    expectMessage("shop14");

    // The ready role has 700 prestige: the figurehead of 900 is beyond it, the cannon of 600 is not.
    tap(ofClass<Hangar>().nth(0));
    shot("merchant-offer");
    tap(picture("inventory_duihuan.png"));
    expectMessage("shop09");
    tap(ofClass<Hangar>().nth(0));
    tap(ofClass<Hangar>().nth(1));
    tap(picture("inventory_duihuan.png"));
    expectMessage("shop08");
    EXPECT_EQ(cells[1]->state(), HANGARSTATE_EXCHANGED);
    // Tells only that the parameter was sent, as count() on a map is 0 or 1; its value is left
    // open.
    EXPECT_EQ(lastRequest("shopping").params.count("shopItemID"), 1u);

    // The countdown runs on the frames.
    const std::string before =
        expect(ofClass<FontText>().within(ofClass<ShipEquipShopForm>()).showing(text("01:59:59"))).text;
    EXPECT_EQ(before, "01:59:59");

    // The figure in brackets is the number of free refreshes left. It goes from (2) to (1), and
    // after the second one the button that costs gold appears.
    tap(picture("all_mianfei.png"));
    expect(text("(1)"));
    tap(picture("all_mianfei.png"));
    expect(picture("all_shoudong.png"));
    // Read after the free refreshes and right before the paid one, so the difference of 10 belongs
    // to that refresh alone.
    const int gold = thePlayer().queryInt("money");
    tap(picture("all_shoudong.png"));
    wait(1);
    EXPECT_EQ(thePlayer().queryInt("money"), gold - 10);
    EXPECT_EQ(requests("shipShopInfo").back().params.at("type"), "1");
    shot("merchant-refreshed");
}

// Other screens buy too, such as the gift bags and the festival's bags: each screen open beneath tells of and
// settles only the purchases that it made.
TEST_F(ShopJourney, TheScreensBeneathAnswerOnlyThePurchasesTheyMade) {
    const std::string goods = json::asString(*tables().shop().begin(), "resID");
    // Calls the warehouse directly, past the buttons of the open forms, and demands that the
    // number of messages does not grow. A failed ASSERT returns from the lambda only, so the test
    // is marked as failed but goes on.
    const auto buyAsAnotherScreen = [&] {
        const std::size_t told = messages().size();
        ASSERT_TRUE(warehouse().purchase(goods, 1));
        settle();
        EXPECT_EQ(messages().size(), told);  // no "shop01" of theirs
    };
    openShop(SHOP_TYPE_WEAPON);
    buyAsAnotherScreen();
    // The test does not close the shop first, so each further purchase has one more form that
    // could answer it.
    ui().showAdvancedSkillsForm(-1, true);
    form<AdvancedSkillsForm>();
    settle();
    buyAsAnotherScreen();
    ui().showShipEquipShopForm();
    ShipEquipShopForm& merchant = form<ShipEquipShopForm>();
    settle();
    // The ordinary shop has Hangar cells too, so the search is confined to the merchant's form.
    // Choosing an offer gives the merchant something that it could mistake for the one bought.
    tap(ofClass<Hangar>().within(ofClass<ShipEquipShopForm>()).nth(1));
    buyAsAnotherScreen();
    // A merchant that took the purchase for its own would mark the chosen offer as exchanged.
    EXPECT_EQ(merchant.cells()[1]->state(), HANGARSTATE_ITEM);
}

TEST_F(ShopJourney, TheMerchantsLessonPointsAtTheFirstOfferItsExchangeAndTheWayOut) {
    quit();
    // The role is changed between quitting and logging in, so that the new session starts with the
    // prestige.
    editRole(As::Veteran, [](server::Command& command) {
        server::Wallet(command).set(server::Currency::Prestige,
                                    5000);  // for the figurehead of the first window
    });
    login(As::Veteran);
    pushScreen();
    // The flag and the step have to be set before the form opens, because opening it takes the
    // first step. From 178 the lesson goes to 179 with the form, 180 with the tapped offer, 181
    // with the exchange and 182 when the form is closed.
    thePlayer().m_isNewbie = true;
    tutorial::setStep(178);
    ui().showShipEquipShopForm();
    ShipEquipShopForm& shop = form<ShipEquipShopForm>();
    settle();
    expect(ofClass("NewbieForm"));
    EXPECT_EQ(tutorial::step(), 179);
    shot("merchant-lesson");
    // Whatever is tapped counts as the first offer.
    tap(ofClass<Hangar>().nth(0));
    EXPECT_EQ(tutorial::step(), 180);
    expect(ofClass<IteminfoBox>());
    tap(picture("inventory_duihuan.png"));
    expectMessage("shop08");
    EXPECT_EQ(tutorial::step(), 181);
    expect(textKey("newbie1"));
    // The step is reported to the server as well, as text.
    EXPECT_EQ(lastRequest("clientSet").params.at("value"), "181");
    shot("merchant-lesson-end");
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<ShipEquipShopForm>());
    EXPECT_EQ(tutorial::step(), 182);
    (void)shop;
}

TEST_F(ShopJourney, ShipLooksNeedAVipLevelAndGoodsTheirSilver) {
    quit();
    login(As::Beginner);
    pushScreen();
    openShop(SHOP_TYPE_APPEARANCE);
    tap(ofClass<Hangar>().nth(0));
    tap(picture("all_goumai.png"));
    expectMessage("ship37");
    // The refusal comes before anything is sent, so no request may be on record; the same holds
    // for the silver below.
    EXPECT_TRUE(requests("buyFashion").empty());

    thePlayer().setCoin(0);
    tap(picture("inventory_wuqi.png"));
    tap(ofClass<Hangar>().nth(0));
    tap(picture("all_goumai.png"));
    expectMessage("shop02");
    EXPECT_TRUE(requests("shopping").empty());
}

TEST_F(ShopJourney, AWindowThatARefreshOpensLeavesNoOfferBehindInTheCellsThatGetNone) {
    ui().showShipEquipShopForm();
    ShipEquipShopForm& shop = form<ShipEquipShopForm>();
    settle();
    const int open = warehouse().m_shopWindowCount;
    // Two open windows are needed so that one can lose its offer, and a locked one so that the
    // reply can open it.
    ASSERT_GE(open, 2);
    ASSERT_LT(open, warehouse().m_shopWindowLimit);
    const auto& cells = shop.cells();
    // The cell must hold an offer beforehand, or finding it empty later would prove nothing.
    ASSERT_NE(cells[1]->item(), nullptr);

    // The server opens a window and offers a single piece.
    Json::Value reply;
    reply["shopWindowCount"] = open + 1;
    reply["tradeLevel"] = warehouse().m_shopTradeLevel;
    reply["tradeVolumeMax"] = warehouse().m_tradeVolumeMax;
    reply["refreshTime"] = 7200;
    reply["freeRreshTime"] = 1;
    // One offer for more windows than that: with 3 open before, the reply opens a fourth and fills
    // only cell 0, so cells 1 and 2 have to give up theirs.
    reply["seInfo"].append(warehouse().m_shipEquipShop.front()->m_json);
    // The answer has to be in place before the tap that sends the request.
    answerNext("shipShopInfo", Json::writeString(Json::StreamWriterBuilder(), reply));
    tap(picture("all_mianfei.png"));
    expect(text("(1)"));
    EXPECT_EQ(cells[0]->state(), HANGARSTATE_ITEM);
    // Both the state and the item are checked, since a cell that looks empty could still keep its
    // old item.
    for (int i = 1; i < open; ++i) {
        EXPECT_EQ(cells[i]->state(), HANGARSTATE_EMPTY) << "window " << i;
        EXPECT_EQ(cells[i]->item(), nullptr) << "window " << i;
    }
    tap(ofClass<Hangar>().nth(1));
    // A box would need a moment to appear, so its absence is judged only after a pause.
    wait(0.5);
    EXPECT_FALSE(boxShown());
    shot("merchant-window-opened");
}

TEST_F(ShopJourney, TheMerchantsLessonWaitsInAShopWithoutWindows) {
    thePlayer().m_isNewbie = true;
    tutorial::setStep(178);
    // Set before the form opens, so that it builds no cells.
    warehouse().m_shopWindowLimit = 0;
    ui().showShipEquipShopForm();
    ShipEquipShopForm& shop = form<ShipEquipShopForm>();
    settle();
    EXPECT_TRUE(shop.cells().empty());
    EXPECT_FALSE(warehouse().m_shipEquipShop.empty());  // offers that no window shows
    // With cells, opening the form moves the lesson on to 179; here there is no offer to point at
    // and it stays.
    EXPECT_EQ(tutorial::step(), 178);
    EXPECT_FALSE(sees(ofClass("NewbieForm")));
}

TEST_F(ShopJourney, ASoulWithoutACountIsPricedAsOne) {
    struct Case {
        const char* record;
        const char* price;
        const char* count;
    };
    // One soul costs 1000. The record without a count has to show 1 and 1000, the one with a count
    // of 3 has to show 3 and 3 x 1000 = 3000.
    for (const Case& soul : {Case{R"({"resID": "hun_gun_3", "type": 19})", "1000", "1"},
                             Case{R"({"resID": "hun_gun_3", "type": 19, "count": 3})", "3000", "3"}}) {
        SCOPED_TRACE(soul.record);
        Json::Value record;
        ASSERT_TRUE(json::parse(soul.record, record));
        // The test owns the item and the box receives a bare pointer, so the box is removed before
        // the round ends and the item is freed.
        const std::unique_ptr<Item> item = Item::createItem(record);
        auto* box = add<IteminfoBox>(m_ground, at(480, 320));
        box->setButtonDisplay(SHOP_STATE_REPURCHASE);
        box->setIteminfo(item.get(), ITEM_TYPE_SOUL);
        expect(text(soul.price).within(box));
        expect(text(soul.count).within(box));
        box->removeFromParent();
    }
}

TEST_F(ShopJourney, TheTradeBarStaysEmptyBelowFiveAndCountsInFifthsFromThere) {
    struct Case {
        int maximum;
        int value;
        bool drawn;
    };
    // Maxima of 0, 3 and 4 lie below five and leave the bar empty whatever the value. A fifth of 5
    // is 1 and a fifth of 100 is 20, so the values 3 and 30 both reach at least one fifth and
    // something is drawn.
    for (const Case& bar :
         {Case{0, 2, false}, Case{3, 2, false}, Case{4, 3, false}, Case{5, 3, true}, Case{100, 30, true}}) {
        SCOPED_TRACE(testing::Message() << bar.maximum << " " << bar.value);
        auto* widget = add<gui::TradeVolumeBar>(m_ground, at(480, 320), bar.maximum, 0);
        widget->setValue(bar.value);
        ASSERT_EQ(widget->childWidgets().size(), 1u);  // the frame
        // The filling is a child of the frame, so a frame without children is an empty bar.
        EXPECT_EQ(!widget->childWidgets().front()->childWidgets().empty(), bar.drawn);
        widget->removeFromParent();
    }
}

}  // namespace
