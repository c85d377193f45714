// What a new day on the server's clock brings back to a player who comes back to the game, and what the
// merchant's countdown brings to one who waits in the shop.
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/scene/daily/DayActivityForm.h"
#include "Classes/gui/scene/daily/DayRewardForm.h"
#include "Classes/gui/scene/daily/MoneyCatForm.h"
#include "Classes/gui/scene/daily/ProBar.h"
#include "Classes/gui/scene/shop/Hangar.h"
#include "Classes/gui/scene/shop/ShipEquipShopForm.h"
#include "Classes/platform/GameEntry.h"
#include "server/Command.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

using NewDayJourney = BlankScreenJourney;

constexpr double kDay = 24 * 60 * 60;

TEST_F(NewDayJourney, TheNextDayBringsBackTheSignInTheActivityAndTheCat) {
    ui().showDayRewardForm();
    form<DayRewardForm>();
    tap(picture("login_qiandaoanniu.png"));
    expectMessage("login32");
    const auto signIn = [this] {
        return dynamic_cast<gui::Widget*>(expect(picture("login_qiandaoanniu.png")).node);
    };
    EXPECT_TRUE(signIn()->disabled);
    gui::Desktop::currentRoot()->deleteToForm();

    ui().showDayActivityForm();
    form<DayActivityForm>();
    tap(picture("activity_lingqu.png"));
    expectMessage("quest01");
    const float share = expect<ProBar>().share();
    EXPECT_GT(share, 0);
    gui::Desktop::currentRoot()->deleteToForm();

    ui().showMoneyCatForm();
    form<MoneyCatForm>();
    tap(picture("main_zhaocai.png"));
    expectMessage("main11");
    EXPECT_EQ(thePlayer().queryInt("fortuneCatTimes"), 1);

    // The player comes back at the same hour the next day.
    quit();
    skipTime(kDay);
    login(As::Veteran);
    pushScreen();

    ui().showDayRewardForm();
    form<DayRewardForm>();
    wait(1);
    EXPECT_FALSE(signIn()->disabled);
    gui::Desktop::currentRoot()->deleteToForm();

    ui().showDayActivityForm();
    form<DayActivityForm>();
    EXPECT_LT(expect<ProBar>().share(), share);
    gui::Desktop::currentRoot()->deleteToForm();

    EXPECT_EQ(thePlayer().queryInt("fortuneCatTimes"), 0);
    ui().showMoneyCatForm();
    form<MoneyCatForm>();
    expect(text("2"));  // the first use's price again
}

// Yesterday's points do not open today's boxes, for a game that was put away overnight with the board open.
TEST_F(NewDayJourney, AGameLeftOpenOvernightForgetsYesterdaysActivity) {
    ui().showDayActivityForm();
    form<DayActivityForm>();
    ASSERT_GT(thePlayer().queryInt("score"), 0);
    game::enterBackground();
    skipTime(kDay);
    game::enterForeground();
    thePlayer().synchData();
    settle();
    EXPECT_EQ(thePlayer().queryInt("score"), 0);
    tap(picture("activity_lingqu.png"));
    EXPECT_THAT(requests("getLiveReward"), testing::IsEmpty());
}

TEST_F(NewDayJourney, TheMerchantsCountdownRestocksTheExchangedOffers) {
    constexpr int kSecondsToRestock = 30;
    ui().showShipEquipShopForm();
    form<ShipEquipShopForm>();
    settle();
    // The player comes back when the stock is nearly due.
    quit();
    editRole(As::Veteran, [](server::Command& command) {
        command.state()["shipShop"]["refreshAt"] = command.nowSeconds() + kSecondsToRestock;
    });
    login(As::Veteran);
    pushScreen();
    ui().showShipEquipShopForm();
    ShipEquipShopForm& shop = form<ShipEquipShopForm>();
    settle();
    expect(text("00:2*tag1*"));

    // The ready role's prestige buys the second offer.
    tap(ofClass<Hangar>().nth(1));
    tap(picture("inventory_duihuan.png"));
    expectMessage("shop08");
    ASSERT_EQ(shop.cells()[1]->state(), HANGARSTATE_EXCHANGED);
    const std::size_t asked = requests("shipShopInfo").size();

    wait(kSecondsToRestock);
    waitUntil("the timed refresh", [&] { return requests("shipShopInfo").size() > asked; });
    EXPECT_EQ(requests("shipShopInfo").back().params.at("type"), "0");
    settle();
    EXPECT_EQ(shop.cells()[1]->state(), HANGARSTATE_ITEM);
    expect(text("01:59:5*tag1*"));
    shot("restocked");
}

}  // namespace
