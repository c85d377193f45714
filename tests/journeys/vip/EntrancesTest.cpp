/*
 * Walks one veteran role from the harbour into the recharge list, the first recharge window and
 * both shops, and back out again. Each visit runs the same way: tap the entrance, fetch the window
 * by its class, let it settle, close it and check that it is gone. That last step matters because
 * the next entrance is tapped on the same home screen.
 */
#include "Classes/gui/scene/shop/ShipEquipShopForm.h"
#include "Classes/gui/scene/shop/ShopForm.h"
#include "Classes/gui/scene/vip/PutVIPForm.h"
#include "Classes/gui/scene/vip/VIPFristFrom.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

using EntranceJourney = HomeJourney;

TEST_F(EntranceJourney, TheHarbourLeadsToTheRechargeListTheFirstRechargeAndBothShops) {
    arrive(As::Veteran);

    tap(picture("pay_chongzhi.png"));
    form<PutVIPForm>();
    settle();
    // Several windows share this close picture, so the search is narrowed to the one under test.
    tap(picture("all_guanbianniu.png").within(ofClass<PutVIPForm>()));
    expectGone(ofClass<PutVIPForm>());

    tap(picture("all_jinbi.png"));  // the gold counter
    form<PutVIPForm>();
    settle();
    tap(picture("all_guanbianniu.png").within(ofClass<PutVIPForm>()));
    expectGone(ofClass<PutVIPForm>());

    tap(picture("main_shouchong.png"));
    form<VIPFristFrom>();
    settle();
    form<VIPFristFrom>().dispose();
    expectGone(ofClass<VIPFristFrom>());

    tap(picture("main_shop.png"));
    form<ShopForm>();
    settle();
    tap(picture("all_guanbianniu.png").within(ofClass<ShopForm>()));
    expectGone(ofClass<ShopForm>());

    tap(textKey("item375"));  // the ship equipment merchant's name, over his moving picture
    form<ShipEquipShopForm>();
    settle();
    EXPECT_EQ(requests("shipShopInfo").size(), 1u);
    tap(picture("all_guanbianniu.png").within(ofClass<ShipEquipShopForm>()));
    expectGone(ofClass<ShipEquipShopForm>());
    EXPECT_TRUE(sees(ofClass<HomeForm>()));
}

}  // namespace
