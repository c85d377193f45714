/*
 * Plays through the upgrade of a ship's equipment in its form and in the tutorial lesson about it.
 * What a case needs to be different on the server is edited into the role before the form is
 * opened, while a change of the client's own data comes later and stays unknown to the server.
 * Each outcome is read from the form's texts and button, and where a request matters, from what
 * was sent or held back. A refused upgrade must not send anything.
 */
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/shipequip/EquipUpgradeItem.h"
#include "Classes/gui/scene/shop/ShipEquipShopForm.h"
#include "server/model/Fleet.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tests/journeys/shipyard/ShipyardJourney.h"

namespace {

/// The veteran's first sail at the top level.
void topSail(server::Command& command) {
    // Runs inside a role edit. The sail is taken off, changed and mounted again at 5; if that
    // mount is bare, the assertion leaves only this function and the case that called for the edit
    // goes on.
    server::Ship ship = *server::Fleet(command).inUse();
    auto sail = ship.unmount(5);
    ASSERT_TRUE(sail);
    sail->upLevel = EquipUpgradeForm::kTopLevel;
    ship.mount(5, *sail);
}

TEST_F(ShipyardJourney, AGunIsUpgradedWithPlainCopiesUntilTheyRunShort) {
    EquipUpgradeForm& upgrade = openFromBag();
    ASSERT_TRUE(upgrade.selectedTypeItem());
    EXPECT_EQ(upgrade.selectedTypeItem()->equipType(), 9);  // the first kind that the ship carries
    shot("upgrade");

    chooseKind(upgrade, 11);
    ASSERT_EQ(upgrade.equipItems().size(), 3u);
    ASSERT_TRUE(upgrade.selectedEquipItem());
    ShipEquip* gun = upgrade.selectedEquipItem()->equip();
    ASSERT_TRUE(gun);
    // These are copied before the tap because the upgrade changes the very record that gun points
    // to.
    const int level = gun->queryInt("upLevel");
    const int need = gun->queryInt("upNeed");
    const std::string resId = gun->queryStr("resID");
    const std::string gunId = gun->queryStr("itemID");
    // Only copies at level 0 are counted, as those are what an upgrade uses up.
    const int have = thePlayer().m_kitbag->getShipEquipNumofLevel0(resId);
    ASSERT_GE(have, need);
    EXPECT_TRUE(upgradeButton(upgrade)->isEnabled());
    // What the bag holds, also where it holds more than the upgrade uses.
    EXPECT_THAT(textOf(upgrade, "equipname")->shownText(),
                testing::EndsWith("(" + std::to_string(have) + "/" + std::to_string(need) + ")"));
    const int silver = thePlayer().queryInt("coin");
    const int price = gun->queryInt("upCoin");

    tap(upgradeButton(upgrade));
    // The old pointer sees the new level, so the client updates the record in place here.
    waitUntil("the upgrade", [&] { return gun->queryInt("upLevel") == level + 1; });
    EXPECT_EQ(lastRequest("upShipEquip").params, (ParamMap{{"sID", dock().m_usingShip->queryStr("sID")},
                                                           {"seID", gunId},
                                                           {"shipEquipPos", gun->queryStr("equipPos")}}));
    EXPECT_EQ(thePlayer().queryInt("coin"), silver - price);
    EXPECT_EQ(thePlayer().m_kitbag->getShipEquipNumofLevel0(resId), have - need);
    EXPECT_THAT(textOf(upgrade, "name1")->shownText(), testing::EndsWith(" +" + std::to_string(level + 1)));

    // Too few copies are left for the next level.
    settle();
    // Counted anew, and asserted to be short of the new need, so that the disabled button below
    // has just this one reason.
    const int left = thePlayer().m_kitbag->getShipEquipNumofLevel0(resId);
    ASSERT_LT(left, gun->queryInt("upNeed"));
    EXPECT_FALSE(upgradeButton(upgrade)->isEnabled());
    const std::string count = "(" + std::to_string(left) + "/" + gun->queryStr("upNeed") + ")";
    const FontText* shortCount = textOf(upgrade, "equipname")->findTagText(count);
    ASSERT_TRUE(shortCount) << textOf(upgrade, "equipname")->shownText();
    // Built only to lend its colour: the check follows the red_1 style instead of fixing a colour
    // value here.
    auto* red = createInst<FontText>(upgrade.getRoot(), "x", "red_1");
    EXPECT_EQ(shortCount->getForeColor(), red->getForeColor());
    shot("upgrade-short");

    // Too little silver is told before anything is sent.
    chooseKind(upgrade, 9);
    ASSERT_TRUE(upgradeButton(upgrade)->isEnabled());
    // Only the client's copy of the silver is emptied. The server would still accept the upgrade,
    // so the message can only come from the client's own check.
    thePlayer().m_json["coin"] = 0;
    // The upgrade above has already sent one request, so the count is compared before and after
    // the tap rather than with zero.
    const std::size_t sent = requests("upShipEquip").size();
    tap(upgradeButton(upgrade));
    expectMessage("equip02");
    EXPECT_EQ(requests("upShipEquip").size(), sent);

    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<EquipUpgradeForm>());
}

TEST_F(ShipyardJourney, APieceAtTheTopLevelCannotGoHigher) {
    editRole(As::Veteran, topSail);
    EquipUpgradeForm& upgrade = openFromBag();
    ASSERT_TRUE(upgrade.selectedEquipItem());
    // The form opens on the first kind that the ship carries, the sails, and so on the piece that
    // topSail changed.
    EXPECT_EQ(upgrade.selectedEquipItem()->equip()->queryInt("upLevel"), EquipUpgradeForm::kTopLevel);
    EXPECT_EQ(textOf(upgrade, "equipname")->shownText(), tr("ship12"));
    EXPECT_EQ(textOf(upgrade, "nextvalue1")->shownText(), tr("item362"));
    EXPECT_FALSE(upgradeButton(upgrade)->isEnabled());
    shot("upgrade-top");

    // A pushed ship list makes new records of the pieces; the cells take them up.
    for (const auto& ship : dock().m_ships) {
        // A copy, because updateShip is about to change the ship that holds the original.
        const Json::Value json = ship->m_json;
        dock().updateShip(json);
    }
    // The event makes the form look up its pieces again; without it the cells would keep pointers
    // to the records just replaced.
    GBEvent::instance()->fire(GBE_SHIPYARD_REFRESH);
    step();
    ASSERT_EQ(upgrade.equipItems().size(), 2u);
    for (std::size_t i = 0; i < upgrade.equipItems().size(); ++i) {
        // Compared as pointers, since a cell with an old record could show the same values. The
        // two cells stand for mounts 5 and 6.
        EXPECT_EQ(upgrade.equipItems()[i]->equip(),
                  dock().m_usingShip->getShipEquipByPos(5 + static_cast<int>(i)))
            << i;
    }
    EXPECT_EQ(textOf(upgrade, "equipname")->shownText(), tr("ship12"));

    // The shop opens over the form, which is still there when the shop closes.
    tap(picture("shipequip_shangdian.png").within(ofClass<EquipUpgradeForm>()));
    form<ShipEquipShopForm>();
    settle();
    EXPECT_EQ(all<EquipUpgradeForm>().size(), 1u);
    tap(picture("all_guanbianniu.png").within(ofClass<ShipEquipShopForm>()));
    expectGone(ofClass<ShipEquipShopForm>());
    form<EquipUpgradeForm>();

    // The other bags open in the form's place.
    tap(picture("shipyard_cypeizhi.png").within(ofClass<EquipUpgradeForm>()));
    EXPECT_EQ(form<ShipBagForm>().bagType(), BAGTYPE_SAILOR);
    expectGone(ofClass<EquipUpgradeForm>());
}

TEST_F(ShipyardJourney, TheTutorialPointsAtTheUpgradeAndThenTheWayOut) {
    editRole(As::Veteran, [](server::Command& command) { server::Tasks(command).give("quest_yd_12"); });
    EquipUpgradeForm& upgrade = openUpgradeLesson();
    tap(upgradeButton(upgrade));
    expect(textKey("newbie1"));
    // The upgrade moves the lesson to the step that points at the close button, and that step is
    // also sent to the server to be kept.
    EXPECT_EQ(tutorial::step(), 206);
    EXPECT_EQ(lastRequest("clientSet").params, (ParamMap{{"key", "newbieStep"}, {"value", "206"}}));
    // The button is looked for inside the tutorial's own form, and a tap there closes the upgrade
    // form.
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    expectGone(ofClass<EquipUpgradeForm>());
}

// The silver that the upgrade's lesson counts on can be spent by then: the lesson shows the way out instead
// of a hand on a button that does nothing.
TEST_F(ShipyardJourney, TheUpgradeLessonShowsTheWayOutWithoutTheSilver) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Tasks(command).give("quest_yd_12");
        // The silver is taken on the server before the lesson opens, so here both sides agree that
        // there is none.
        server::Wallet(command).set(server::Currency::Silver, 0);
    });
    EquipUpgradeForm& upgrade = openUpgradeLesson();
    tap(upgradeButton(upgrade));
    expectMessage("equip02");
    expect(textKey("newbieLater"));
    // The same step as after a real upgrade, so a player without silver is not held in the lesson.
    EXPECT_EQ(tutorial::step(), 206);
    // lastRequest throws when no such request was sent, which is the outcome wanted here.
    EXPECT_THROW(lastRequest("upShipEquip"), drive::Failure);
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    expectGone(ofClass<EquipUpgradeForm>());
}

}  // namespace
