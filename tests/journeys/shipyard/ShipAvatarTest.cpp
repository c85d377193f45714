/*
 * Buys a look for a ship and wears it, in one journey through the appearance form. The look has to
 * be bought before the change button opens, and worn before the new login can find it on the ship.
 * Requests, the client's records and the cards are compared after each step.
 */
#include "Classes/entity/Dock/ShipAvatar.h"
#include "Classes/gui/scene/shipyard/AvatarItem.h"
#include "Classes/gui/scene/shipyard/ShipAvatarForm.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tests/journeys/shipyard/ShipyardJourney.h"

namespace {

TEST_F(ShipyardJourney, ALookIsBoughtForGoldAndWornWithItsDaysShown) {
    arrive(As::Veteran);
    openYard();
    Ship& ship = *dock().m_usingShip;
    tap(picture("shipyard_wxgh.png").within(ofClass<ShipItem>().showing(text(ship.queryStr("name")))));
    ShipAvatarForm& looks = form<ShipAvatarForm>();
    settle();
    // The ship's own look first, then those on sale, filled up to whole pages.
    ASSERT_GE(looks.avatarItems().size(), dock().m_avatars.size() + 1);
    // The cards that fill the last page carry no avatar, which is why the searches below test for
    // one first.
    EXPECT_EQ(looks.avatarItems().size() % ShipAvatarForm::kItemsPerPage, 0u);
    EXPECT_EQ(looks.selectedItem(), looks.avatarItems().front());
    EXPECT_FALSE(looks.buyButton()->isVisible());
    EXPECT_FALSE(looks.parts().changeBtn->isEnabled());
    shot("appearance");

    // A look bought before shows its days left.
    const auto owned = std::ranges::find_if(looks.avatarItems(), [](AvatarItem* item) {
        return item->avatar() && item->avatar()->m_secondsLeft > 0;
    });
    ASSERT_NE(owned, looks.avatarItems().end());
    expect(text((*owned)->avatar()->getDays()).within(ofClass<AvatarItem>()));

    // The first card is the ship's own look and not for sale, so it is left out although it may
    // have no days left either.
    const auto unsold = std::ranges::find_if(looks.avatarItems(), [&looks](AvatarItem* item) {
        return item != looks.avatarItems().front() && item->avatar() && item->avatar()->m_secondsLeft <= 0;
    });
    ASSERT_NE(unsold, looks.avatarItems().end());
    AvatarItem* forSale = *unsold;
    ShipAvatar* look = forSale->avatar();
    // The id is kept because the purchase sorts the list again; from then on the look is found by
    // its id and not by its card.
    const std::string lookId = look->queryStr("resID");
    tap(forSale);
    EXPECT_EQ(looks.selectedItem(), forSale);
    EXPECT_TRUE(looks.buyButton()->isVisible());
    EXPECT_FALSE(looks.parts().changeBtn->isEnabled());

    const int gold = thePlayer().queryInt("money");
    tap(looks.buyButton());
    expectMessage("ship29");
    shot("appearance-buy-box");
    confirm();
    expectMessage("ship30");
    EXPECT_EQ(lastRequest("buyFashion").params, (ParamMap{{"sfID", lookId}}));
    EXPECT_LT(thePlayer().queryInt("money"), gold);
    EXPECT_GT(dock().getAvatar(lookId)->m_secondsLeft, 0);
    // The list is sorted again by the days left; the card stays on the look just bought.
    EXPECT_EQ(looks.selectedItem()->avatar()->queryStr("resID"), lookId);
    expect(text(looks.selectedItem()->avatar()->getDays()).within(ofClass<AvatarItem>()));
    // The button stays for a look that is owned but changes its picture.
    EXPECT_EQ(looks.buyButton()->pictureName(), "shipyard_xuqi.png");
    ASSERT_TRUE(looks.parts().changeBtn->isEnabled());
    shot("appearance-bought");

    tap(looks.parts().changeBtn);
    expectMessage("ship28");
    EXPECT_EQ(lastRequest("changeFashion").params,
              (ParamMap{{"sID", ship.queryStr("sID")}, {"sfID", lookId}}));
    EXPECT_EQ(ship.m_avatar->queryStr("resID"), lookId);
    // A look already worn cannot be put on again, just as the ship's own look could not at the
    // start.
    EXPECT_FALSE(looks.parts().changeBtn->isEnabled());

    // The new login loads the dock afresh, so the look must have been kept by the server and not
    // only by the client.
    quit();
    arrive(As::Veteran);
    EXPECT_EQ(dock().m_usingShip->m_avatar->queryStr("resID"), lookId);
}

}  // namespace
