#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/shop/Hangar.h"
#include "Classes/gui/scene/shop/IteminfoBox.h"
#include "Classes/gui/scene/shop/ShipEquipShopForm.h"
#include "Classes/gui/scene/shop/ShopForm.h"
#include "server/model/Wallet.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class ShopJourney : public BlankScreenJourney {
protected:
    static Warehouse& warehouse() { return *thePlayer().m_warehouse; }

    ShopForm& openShop(SHOP_TYPE tab) {
        ui().showShopForm(tab);
        ShopForm& shop = form<ShopForm>();
        settle();
        return shop;
    }

    bool boxShown() { return sees(ofClass<IteminfoBox>()); }
};

TEST_F(ShopJourney, GoodsAreBoughtOneOrTenAtATimeAndHideAboveThePlayersLevel) {
    ShopForm& shop = openShop(SHOP_TYPE_WEAPON);
    const int level = thePlayer().queryInt("level");
    for (Hangar* cell : all<Hangar>()) {
        if (cell->item()) EXPECT_LE(json::asInt(*cell->item()->m_config, "level"), level);
    }
    EXPECT_EQ(all<Hangar>().size() % ShopForm::kPageSize, 0u);
    shot("weapons");

    tap(ofClass<Hangar>().nth(0));
    expect(ofClass<IteminfoBox>());
    EXPECT_FALSE(shop.infoBox()->isBuyTenShown());  // equipment comes one at a time
    shot("weapon-chosen");
    tap(picture("all_goumai.png"));
    expectMessage("shop01");
    EXPECT_EQ(lastRequest("shopping").params.at("count"), "1");

    // A second tap on the chosen cell puts the box away.
    tap(ofClass<Hangar>().nth(0));
    expectGone(ofClass<IteminfoBox>());

    tap(picture("inventory_daoju.png"));
    tap(ofClass<Hangar>().nth(6));
    ASSERT_TRUE(shop.infoBox()->isBuyTenShown());
    shot("props-chosen");
    tap(picture("inventory_shige.png"));
    expectMessage("shop01");
    EXPECT_EQ(lastRequest("shopping").params.at("count"), "10");

    // Gold that does not reach asks for a recharge, and YES leads to the recharge list.
    thePlayer().setMoney(0);
    tap(picture("inventory_shige.png"));
    expectMessage("shop03");
    tap(picture("all_chongzhi.png"));
    expect(ofClass("PutVIPForm"));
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
    const Item* sold = thePlayer().m_kitbag->getKitbagItem("PYS", "itemID");
    ASSERT_NE(sold, nullptr);
    warehouse().sell(ITEM_BAG, sold->queryInt("pos"));
    expectMessage("inventory08");

    openShop(SHOP_TYPE_REPURCHASE);
    EXPECT_EQ(all<Hangar>().size(), 24u);
    EXPECT_FALSE(sees(picture("inventory_shige.png")));
    tap(ofClass<Hangar>().nth(0));
    EXPECT_EQ(form<ShopForm>().infoBox()->shopState(), SHOP_STATE_REPURCHASE);
    shot("buy-back");
    tap(picture("inventory_gouhuizi.png"));
    expectMessage("shop05");
    EXPECT_EQ(lastRequest("repurchase").params.at("pos"), "0");
    expectGone(ofClass<IteminfoBox>());
    EXPECT_EQ(std::ranges::count_if(all<Hangar>(), [](const Hangar* cell) { return cell->item(); }), 0);
    (void)shop;
}

TEST_F(ShopJourney, TheMerchantsOffersAreExchangedForPrestigeAndRefreshedFreeThenForGold) {
    ui().showShipEquipShopForm();
    ShipEquipShopForm& shop = form<ShipEquipShopForm>();
    settle();
    ASSERT_EQ(requests("shipShopInfo").size(), 1u);
    EXPECT_EQ(requests("shipShopInfo").front().params.at("type"), "0");
    const auto& cells = shop.cells();
    ASSERT_EQ(std::ssize(cells), warehouse().m_shopWindowLimit);
    EXPECT_EQ(cells[0]->state(), HANGARSTATE_ITEM);
    EXPECT_EQ(cells.back()->state(), HANGARSTATE_LOCKED);
    expect(text("(2)"));
    shot("merchant");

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
    EXPECT_EQ(lastRequest("shopping").params.count("shopItemID"), 1u);

    // The countdown runs on the frames.
    const std::string before =
        expect(ofClass<FontText>().within(ofClass<ShipEquipShopForm>()).showing(text("01:59:59"))).text;
    EXPECT_EQ(before, "01:59:59");

    tap(picture("all_mianfei.png"));
    expect(text("(1)"));
    tap(picture("all_mianfei.png"));
    expect(picture("all_shoudong.png"));
    const int gold = thePlayer().queryInt("money");
    tap(picture("all_shoudong.png"));
    wait(1);
    EXPECT_EQ(thePlayer().queryInt("money"), gold - 10);
    EXPECT_EQ(requests("shipShopInfo").back().params.at("type"), "1");
    shot("merchant-refreshed");
}

TEST_F(ShopJourney, TheMerchantsLessonPointsAtTheFirstOfferItsExchangeAndTheWayOut) {
    quit();
    editRole(As::Veteran, [](server::Command& command) {
        server::Wallet(command).set(server::Currency::Prestige,
                                    5000);  // for the figurehead of the first window
    });
    login(As::Veteran);
    pushScreen();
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
    EXPECT_TRUE(requests("buyFashion").empty());

    thePlayer().setCoin(0);
    tap(picture("inventory_wuqi.png"));
    tap(ofClass<Hangar>().nth(0));
    tap(picture("all_goumai.png"));
    expectMessage("shop02");
    EXPECT_TRUE(requests("shopping").empty());
}

}  // namespace
