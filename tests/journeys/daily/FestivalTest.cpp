/*
 * Checks the festival form with its four gift bags, the recharge amount and the days left.
 * Collecting a bag goes through the ordinary shopping request, and the purchase event then
 * refreshes the rows from the player's gift bag status. The test therefore follows one bag through
 * a real tap and another through a status change and a fired event.
 */
#include "Classes/gui/scene/daily/MidAutForm.h"
#include "Classes/gui/scene/daily/MidAutItem.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

using FestivalJourney = BlankScreenJourney;

TEST_F(FestivalJourney, TheBagsShowTheirStatesTheRechargeAndTheDaysLeft) {
    ui().showMidAutForm();
    form<MidAutForm>();
    wait(1);
    EXPECT_EQ(all<MidAutItem>().size(), 4u);
    expect(text("600"));
    expect(text(std::to_string(MidAutForm::getCountDay()) + tr("item381")));
    // Visibility of the button is how a row tells its state: the first bag can be collected, the
    // third cannot.
    EXPECT_EQ(all<MidAutItem>()[0]->getButton()->isVisible(), true);
    EXPECT_EQ(all<MidAutItem>()[2]->getButton()->isVisible(), false);
    shot("bags");

    tap(picture("login_lingqu.png"));
    // The whole parameter map is compared, so an extra or missing parameter fails too.
    EXPECT_EQ(lastRequest("shopping").params, (ParamMap{{"goodsID", "LB_moon1"}, {"count", "1"}}));
    expectMessage("quest01");
    EXPECT_EQ(thePlayer().getMidAutState("1"), MidAutItem::kCollected);
    EXPECT_EQ(all<MidAutItem>()[0]->getButton()->isVisible(), false);
    shot("collected");

    // A purchase in a shop brings the same event, and the row is built again.
    thePlayer().m_json["giftBagStatus"]["2"] = MidAutItem::kCollected;
    // The event carries success as its argument. The status was changed just before, so the
    // rebuilt second row must come up without its button.
    fireEvent(GBE_ITEM_PURCHASED, true);
    expectMessage("quest01");
    EXPECT_EQ(all<MidAutItem>()[1]->getButton()->isVisible(), false);
    fireEvent(GBE_ITEM_PURCHASED, false);
    step();

    // The preview of a bag comes with the VIP pages.
    tolerateProblem("GiftsPreviewVIPForm is not available");
    tap(picture("all_landi.png"));
}

}  // namespace
