/*
 * Plays the shipyard through as a player does, from the yard's cards to the deployment, the
 * building of a ship, the tutorial's visits and the recovery of supplies. The tests log in as the
 * veteran or the beginner, drive the forms mainly by taps, and then compare the message shown, the
 * request sent and the state of the client's dock. A role that must differ is edited on the server
 * before the login, since the client takes its state from there. What has to last is checked after
 * quit() and a second arrive().
 */
#include <utility>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/TipBox.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/shipyard/BuildShipForm.h"
#include "Classes/gui/scene/shipyard/NewbieAnimateForm2.h"
#include "Classes/gui/scene/shipyard/SFShipItem.h"
#include "Classes/gui/scene/shipyard/ShipBuildItem.h"
#include "Classes/gui/scene/shipyard/ShipEquipWidget.h"
#include "Classes/gui/scene/shipyard/ShipItem.h"
#include "Classes/gui/scene/shipyard/ShipListItem.h"
#include "Classes/gui/scene/shipyard/ShipNameForm.h"
#include "Classes/gui/scene/shipyard/ShipdeployForm.h"
#include "Classes/gui/scene/shipyard/ShipyardForm.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"
#include "Classes/gui/scene/training/ShipTrainingForm.h"
#include "engine/input/EditBox.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"
#include "server/model/Tasks.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/journeys/shipyard/ShipyardJourney.h"

namespace {

/// The tips stand clear of the cards' lower rows of figures (Aim, Crit and Dodge), the ones in percent.
void expectTipsClearOfTheFigures() {
    // Both lists must hold something, or the loops below would pass without comparing a single
    // pair. The caller has to let the tips come in first, which is why it waits half a second
    // after the message.
    const std::vector<drive::Sight> tips = ofClass<TipBox>().find();
    ASSERT_FALSE(tips.empty());
    const std::vector<drive::Sight> percents =
        drive::where("a figure in percent", [](const drive::Sight& seen) { return seen.text.ends_with('%'); })
            .within(ofClass<ShipItem>())
            .find();
    ASSERT_FALSE(percents.empty());
    for (const drive::Sight& tip : tips) {
        for (const drive::Sight& figure : percents)
            EXPECT_TRUE(tip.box.intersection(figure.box).size.empty()) << tip.text << " over " << figure.text;
    }
}

TEST_F(ShipyardJourney, TheYardShowsEveryShipAndTheBerthsLeftAndSendsOneToSea) {
    arrive(As::Veteran);
    openYard();
    ASSERT_EQ(dock().m_ships.size(), 3u);
    EXPECT_EQ(shipCards().size(), 3u);
    // Five berths: two to build on, and one that only fills the row of three.
    ASSERT_EQ(buildSlots().size(), 3u);
    EXPECT_TRUE(buildSlots()[0]->canBuild());
    EXPECT_TRUE(buildSlots()[1]->canBuild());
    EXPECT_FALSE(buildSlots()[2]->canBuild());
    EXPECT_FALSE(buildSlots()[2]->buildButton()->isVisible());
    const Ship* inUse = dock().m_usingShip;
    ASSERT_TRUE(inUse);
    expect(text("At sea").within(ofClass<ShipItem>().showing(text(inUse->queryStr("name")))));
    shot("cards");

    tapOnCard("shipyard_chuhaisheding.png", "Zephyr");
    expectMessage("ship05");
    EXPECT_EQ(lastRequest("useShip").params, (ParamMap{{"sID", shipNamed("Zephyr").queryStr("sID")}}));
    // The ship in use is a pointer to one of the dock's own ships, so the addresses are compared
    // and not the names.
    EXPECT_EQ(dock().m_usingShip, &shipNamed("Zephyr"));
    expect(text("At sea").within(ofClass<ShipItem>().showing(text("Zephyr"))));
    // Counts over all the cards, so that the ship which was at sea before has lost her mark as
    // well as Zephyr having gained it.
    EXPECT_EQ(
        std::ranges::count_if(shipCards(), [](ShipItem* card) { return card->ship() == dock().m_usingShip; }),
        1);

    // The ship at sea and the one on sea trials stay; the third goes for scrap, with its equipment.
    tapOnCard("shipyard_feiqi.png", "Zephyr");
    expectMessage("ship02");
    wait(0.5);
    expectTipsClearOfTheFigures();
    shot("scrap-at-sea-tip");
    ASSERT_TRUE(shipNamed("Osprey").m_isTraining);
    tapOnCard("shipyard_feiqi.png", "Osprey");
    expectMessage("ship36");
    // This has to stand before Petrel is scrapped: up to here both refusals came from the client
    // alone, and the next confirmation does send the request.
    EXPECT_TRUE(requests("discardShip").empty());
    const int silver = thePlayer().queryInt("coin");
    const int pieces = static_cast<int>(shipNamed("Petrel").m_equips.size());
    ASSERT_GT(pieces, 0);
    // Counts the entries in the bag and not the pieces, as one entry can hold several in its
    // "count". The check after the scrapping therefore asks for more entries than before, and not
    // for exactly as many more as Petrel had pieces.
    const int inHold = static_cast<int>(thePlayer().m_kitbag->getItemList(KITBAGITEM_TYPE_SHIP_EQUIP).size());
    tapOnCard("shipyard_feiqi.png", "Petrel");
    expectMessage("ship01");
    shot("scrap-box");
    confirm();
    expectMessage("ship04");
    EXPECT_EQ(dock().m_ships.size(), 2u);
    EXPECT_EQ(shipCards().size(), 2u);
    EXPECT_EQ(thePlayer().queryInt("coin"), silver + 100);
    EXPECT_GT(static_cast<int>(thePlayer().m_kitbag->getItemList(KITBAGITEM_TYPE_SHIP_EQUIP).size()), inHold);

    form<ShipyardForm>().parts().cardList->moveToItem(3);
    wait(5);  // the tips have faded
    shot("build-slots");
    tap(picture("shipyard_zaochuananniu.png"));
    expect(textKey("item320"));
}

TEST_F(ShipyardJourney, ACardsLinesStayClearOfItsInnerPanelsEdges) {
    // The card's inner panel ends this far inside the card's right side, and stands this high over its foot.
    constexpr float kPanelRight = 9;
    constexpr float kPanelFoot = 45;
    constexpr float kMargin = 3;
    arrive(As::Veteran);
    openYard();
    for (const ShipItem* card : shipCards()) {
        const engine::Rect box = card->worldBox();
        // The margins are in the card's own units while the boxes are in the window's, so they are
        // scaled by the ratio of the two widths. At a scale of 2, a line has to end (9 + 3) * 2 =
        // 24 short of the card's right edge.
        const float scale = box.size.width / card->getWidth();
        for (const engine::Node* part : card->getChildren()) {
            const auto* line = dynamic_cast<const FontText*>(part);
            // Pictures and buttons among the children may touch the edges; the rule is for visible
            // lines of text.
            if (!line || !line->isVisible()) continue;
            const engine::Rect shown = line->worldBox();
            EXPECT_LE(shown.maxX(), box.maxX() - (kPanelRight + kMargin) * scale) << line->shownText();
            const float foot = box.minY() + kPanelFoot * scale;
            // A line may lie wholly above the panel's foot or wholly below it, but not across it.
            EXPECT_TRUE(shown.minY() >= foot || shown.maxY() <= foot)
                << line->shownText() << " crosses the panel's foot";
        }
    }
}

TEST_F(ShipyardJourney, SuppliesAreBoughtAtTheDocksPriceAndTrainingIsOneTapAway) {
    arrive(As::Veteran);
    openYard();
    // Empties the stores in the client's dock directly, so that there is something to buy without
    // waiting for it to be used up.
    dock().setFood(0);
    dock().setEndu(0);
    step();
    expect(text(":"));
    tap(picture("all_jiahaoanniu.png").within(ofClass<ShipyardForm>()));
    expectMessage("ship42");
    shot("supply-box");
    confirm();
    expectMessage("ship43");
    EXPECT_EQ(requests("energySupply").size(), 1u);
    EXPECT_EQ(dock().food(), dock().maxFood());
    expect(textKey("ship19"));
    tap(picture("all_jiahaoanniu.png").within(ofClass<ShipyardForm>()));
    expectMessage("main04");
    wait(0.5);
    expectTipsClearOfTheFigures();
    // The count is still the one from the first purchase: with full stores the plus button answers
    // with a tip and sends nothing.
    EXPECT_EQ(requests("energySupply").size(), 1u);

    tap(picture("training_xh.png"));
    form<ShipTrainingForm>();
}

TEST_F(ShipyardJourney, TheDeploymentsPositionsAndShipsLieApartAndWhole) {
    arrive(As::Veteran);
    openYard();
    tap(ofClass<ShipItem>().showing(text(dock().m_usingShip->queryStr("name"))));
    form<ShipdeployForm>();
    settle();
    const engine::Rect window{{}, winSize()};
    // Boxes overlap here from one point in both directions. Two that share a strip 0.6 wide and 40
    // high still count as apart, so neighbours that merely touch don't fail.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        const engine::Rect both = a.intersection(b);
        return both.size.width >= 1 && both.size.height >= 1;
    };
    // Positions are cut to whole points, boxes are not.
    constexpr float kSlack = 0.5f;
    // With the slack, an inner box starting at -0.4 in a window starting at 0 is still inside, and
    // one starting at -0.6 is not.
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
        return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
               inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
    };
    const engine::Rect panel = expect(ofClass("FoodAndEnduWidget")).node->worldBox();
    const engine::Rect strip = expect(picture("shipyard_chuanwudilan.png")).node->worldBox();
    std::vector<drive::Sight> parts = ofClass("ShipEquipWidget").find();
    for (const drive::Sight& cabin : ofClass("ShipCabinWidget").find()) parts.push_back(cabin);
    // Equipment and cabins together make up the 14 positions. The exact number matters, because a
    // missing widget would otherwise just shorten the loops below.
    ASSERT_EQ(parts.size(), 14u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(inside(window, parts[i].node->worldBox())) << "position " << i;
        EXPECT_FALSE(overlap(parts[i].box, panel) || overlap(parts[i].box, strip)) << "position " << i;
        // Going up to i compares each pair once, 91 pairs for 14 positions, and never a position
        // with itself.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(parts[i].box, parts[j].box)) << i << " on " << j;
    }
    // The strip holds a scroll view that is narrower than its picture may be, so a ship can lie
    // within the strip and still be cut. That is why the ships are held against both boxes.
    const engine::Rect view =
        expect(ofClass<gui::ScrollView>().within(picture("shipyard_chuanwudilan.png"))).box;
    for (const drive::Sight& ship : ofClass<SFShipItem>().find()) {
        EXPECT_TRUE(inside(window, ship.node->worldBox()) && inside(strip, ship.node->worldBox()))
            << ship.text << " overflows the strip: " << ship.node->worldBox().minX() << ","
            << ship.node->worldBox().minY() << " " << ship.node->worldBox().size.width << "x"
            << ship.node->worldBox().size.height;
        EXPECT_TRUE(inside(view, ship.node->worldBox())) << ship.text << " is cut by the strip's end";
        // Her name hangs under her picture, and not across the ship.
        for (const engine::Node* part : ship.node->getChildren()) {
            if (!dynamic_cast<const FontText*>(part)) continue;
            const engine::Rect name = part->worldBox();
            // Heights grow upwards, so a name hangs under the picture when its top is no higher
            // than the picture's bottom.
            EXPECT_LE(name.maxY(), ship.node->worldBox().minY() + kSlack)
                << ship.text << "'s name lies on her";
            EXPECT_TRUE(inside(strip, name))
                << ship.text << "'s name overflows the strip: " << name.minY() << ".." << name.maxY()
                << " in " << strip.minY() << ".." << strip.maxY();
        }
    }
    const std::string avatar = shipLookIcon(*dock().m_usingShip);
    EXPECT_GE(expect(picture(avatar).within(ofClass("FoodAndEnduWidget"))).node->worldBox().minX(), 1);
}

TEST_F(ShipyardJourney, DeploymentShowsThePositionsAndOpensALockedOneForGold) {
    arrive(As::Veteran);
    openYard();
    Ship* ship = dock().m_usingShip;
    tap(ofClass<ShipItem>().showing(text(ship->queryStr("name"))));
    ShipdeployForm& deploy = form<ShipdeployForm>();
    settle();
    EXPECT_EQ(deploy.ship(), ship);
    // Positions are numbered from 1 to 14. The test stops at a missing one, since the lines below
    // call straight into what partAt() returns.
    for (int pos = 1; pos <= 14; ++pos) ASSERT_TRUE(deploy.partAt(pos)) << pos;
    // Level 40 opens all but the instrument's place, which opens at 45.
    EXPECT_TRUE(deploy.partAt(14)->isLocked());
    EXPECT_FALSE(deploy.partAt(13)->isLocked());
    // partAt() also returns positions of other kinds, so the cast proves that 7 is one for
    // equipment before its content is asked for.
    auto* gun = dynamic_cast<ShipEquipWidget*>(deploy.partAt(7));
    ASSERT_TRUE(gun && gun->equip());
    expect(text(ship->queryStr("shipFValue")));
    shot("deployment");

    // Read before the box is confirmed, as the price of 225 is checked as a difference and not
    // against a fixed balance.
    const int gold = thePlayer().queryInt("money");
    tap(deploy.partAt(14));
    expectMessage("ship39");
    shot("open-position-box");
    confirm();
    expectMessage("ship40");
    EXPECT_EQ(lastRequest("openCabin").params, (ParamMap{{"pos", "14"}}));
    EXPECT_FALSE(form<ShipdeployForm>().partAt(14)->isLocked());
    EXPECT_EQ(thePlayer().queryInt("money"), gold - 225);
    shot("deployment-opened");

    // The icons at the foot switch ships; only the one in use can sail.
    Ship* other = nullptr;
    // Any ship but the one in use will do; with several, the last one found is kept.
    for (const auto& each : dock().m_ships) {
        if (each.get() != ship) other = each.get();
    }
    ASSERT_TRUE(other);
    tap(ofClass<SFShipItem>().showing(text(other->queryStr("name"))));
    EXPECT_EQ(form<ShipdeployForm>().ship(), other);
    EXPECT_FALSE(form<ShipdeployForm>().parts().sailBtn->isEnabled());

    tap(picture("all_tubiaotuichu.png"));
    form<HomeForm>();

    quit();
    // The dock is filled anew by this second login, so an open position 14 now comes from what the
    // server kept and not from the session that paid for it.
    arrive(As::Veteran);
    EXPECT_TRUE(dock().isCabinOpened(14));
}

TEST_F(ShipyardJourney, WithoutTheVipPowersALockedPositionOnlySaysWhenItOpensAndTheQuickButtonsAreShut) {
    // Has to come before deploy(), which logs the role in. The same tap on position 14 that offers
    // a purchase to the veteran as he stands must now end in a tip.
    editRole(As::Veteran, [](server::Command& command) { server::Ledger::lasting(command)["vipLevel"] = 0; });
    ShipdeployForm& deploying = deploy();
    ASSERT_TRUE(deploying.partAt(14)->isLocked());
    tap(deploying.partAt(14));
    expectMessage("ship38");
    wait(0.5);  // the tip has come in
    shot("position-needs-vip");
    // The message alone would not prove the refusal: no request may have gone out either, and the
    // position must still be locked.
    EXPECT_TRUE(requests("openCabin").empty());
    EXPECT_TRUE(form<ShipdeployForm>().partAt(14)->isLocked());

    // Nor do the bag's quick buttons work without it.
    openBagAt(7);
    tap(picture("shipyard_yijianzhuangbei.png"));
    expectMessage("ship51");
    tap(picture("shipyard_yijianxiexia.png"));
    expectMessage("ship52");
    EXPECT_TRUE(requests("shipEquipAll").empty());
}

TEST_F(ShipyardJourney, AShipIsBuiltFromTypeAndNameIntoItsDeployment) {
    arrive(As::Veteran);
    openYard();
    ui().showBuildShipForm();
    BuildShipForm& choice = form<BuildShipForm>();
    settle();
    ASSERT_TRUE(choice.selectedItem());
    EXPECT_EQ(choice.selectedItem()->type(), 1);
    // nth() counts from zero and the types from one, so the third entry is type 3, the number that
    // the build request has to carry later.
    tap(ofClass<ShipListItem>().nth(2));
    EXPECT_EQ(choice.selectedItem()->type(), 3);
    shot("build-type");
    tap(picture("shipyard_xiayibu.png"));

    ShipNameForm& naming = form<ShipNameForm>();
    settle();
    // The form suggests a name of its own; the tests below replace it.
    EXPECT_THAT(naming.nameBox()->getText(), testing::EndsWith(" II"));
    naming.nameBox()->setText("Magnificent");
    tap(picture("shipyard_wancheng.png"));
    expectMessage("ship09");
    expect(textKey("item293"));
    // Blanks alone count as no name. This and the two other refused names, one of them already
    // borne by a ship in the dock, must be stopped by the client, which the empty list of requests
    // confirms after the third.
    naming.nameBox()->setText("   ");
    tap(picture("shipyard_wancheng.png"));
    expectMessage("ship10");
    naming.nameBox()->setText(dock().m_ships.front()->queryStr("name"));
    tap(picture("shipyard_wancheng.png"));
    expectMessage("ship33");
    EXPECT_TRUE(requests("buildShip").empty());

    // The blanks around the name are to be cut off, while the one inside it, the & and the # have
    // to come through unchanged: " A& #B " is sent and stored as "A& #B". The name is checked in
    // the request, on the new ship and once more after a new login.
    naming.nameBox()->setText(" A& #B ");
    wait(8);  // the tips of the refused names have faded
    shot("build-name");
    tap(picture("shipyard_wancheng.png"));
    expectMessage("ship08");
    EXPECT_EQ(lastRequest("buildShip").params, (ParamMap{{"name", "A& #B"}, {"type", "3"}}));
    ShipdeployForm& deploy = form<ShipdeployForm>();
    ASSERT_TRUE(deploy.ship());
    EXPECT_EQ(deploy.ship()->queryStr("name"), "A& #B");
    settle();
    shot("built");

    // The new ship carries nothing to upgrade.
    wait(5);  // the news of the build has faded
    openBagAt(7);
    tap(picture("shipyard_shipqianghua.png"));
    expectMessage("ship46");
    EXPECT_FALSE(sees(ofClass<EquipUpgradeForm>()));
    wait(0.5);
    shot("upgrade-refused");

    quit();
    arrive(As::Veteran);
    EXPECT_TRUE(dock().hasShipName("A& #B"));
}

TEST_F(ShipyardJourney, TheFirstVisitShowsTheOldShipAndLightsTheWayToSea) {
    arrive(As::Beginner);
    // The beginner's own tasks are replaced by the one quest that this stage of the story belongs
    // to. The tasks and the saved step are set before checkIsNewbie(), and the ASSERT after it
    // makes sure that the tutorial is really on before a scene is opened.
    Json::Value tasks;
    tasks.append(server::object({{"resID", "quest_yd_01"}, {"process", 0}, {"state", 0}}));
    thePlayer().m_taskList = std::make_unique<TaskList>(tasks);
    thePlayer().setClientSet("newbieStep", "3");
    thePlayer().checkIsNewbie();
    ASSERT_TRUE(thePlayer().getIsNewbie());
    tutorial::setStep(3);
    desktop().pushRoot(engine::create<ShipyardScene>());
    form<NewbieAnimateForm2>();
    // The story, the old ship in its light, and the story again, before the deployment. The ship is the
    // galley that the tutorial lends, and she stays in sight while the story after the light talks about her.
    bool toldOfTheShip = false;
    // The number of dialogue pages is left open: a tap turns a page while a dialogue is up, and
    // otherwise half a second passes for the animation. The loop ends when the deployment appears.
    while (!sees(ofClass<ShipdeployForm>())) {
        if (sees(ofClass<DialogForm>())) {
            if (tutorial::isAt(5)) {
                EXPECT_TRUE(sees(picture("ship_zhongjia.png").within(ofClass<NewbieAnimateForm2>())));
                expectShipInSight(picture("ship_zhongjia.png"));
                EXPECT_FALSE(sees(picture("shipeq_clothes_4.png")));
                // exchange() returns the old value and sets the flag, so the shot is taken on the
                // first page of step 5 and not again on later ones. The flag also proves after the
                // loop that this part of the story was shown at all.
                if (!std::exchange(toldOfTheShip, true)) shot("tutorial-old-ship");
            }
            tap(Vec2{480, 320});
        } else {
            wait(0.5);
        }
        // Ends the test if the tutorial runs past the sail button's step without the deployment
        // ever coming up.
        ASSERT_LE(tutorial::step(), 7);
    }
    EXPECT_TRUE(toldOfTheShip);
    ShipdeployForm& deployment = form<ShipdeployForm>();
    // The sail button lights up, the step is kept, and then the hand points at it.
    waitUntil("the hand on the sail button", [] { return tutorial::isAt(7); });
    // The saved step stays one behind the running one: the guide is at 7 while "newbieStep" holds
    // 6.
    EXPECT_EQ(thePlayer().getClientSet("newbieStep"), "6");
    expect(ofClass<NewbieForm>());
    shot("tutorial-sail");
    tap(deployment.parts().sailBtn);
    expect(ofClass("SeaForm"));  // the voyage, with the sea's own guide
    expectGone(ofClass<ShipdeployForm>());
}

TEST_F(ShipyardJourney, TheFirstVisitOfTheTutorialLightsTheShipAndLeadsToItsDeployment) {
    arrive(As::Beginner);
    // The guide of the first cannon, with the harbour pointing at the yard.
    Json::Value tasks;
    tasks.append(server::object({{"resID", "quest_yd_10"}, {"process", 0}, {"state", 0}}));
    thePlayer().m_taskList = std::make_unique<TaskList>(tasks);
    thePlayer().setClientSet("newbieStep", "172");
    thePlayer().checkIsNewbie();
    ASSERT_TRUE(thePlayer().getIsNewbie());
    // The harbour was already open when the tasks and the step were changed, so it is activated
    // again by hand to take them up. That moves the guide on from the saved 172 to 173.
    form<HomeForm>().onActive(nullptr);
    EXPECT_EQ(tutorial::step(), 173);
    // The search is limited to the guide's form, as the tap has to land on the button the guide
    // shows and not on a picture elsewhere in the harbour.
    tap(picture("main_chuanwu.png").within(ofClass<NewbieForm>()));

    form<NewbieAnimateForm2>();
    // The animation comes in place of the yard, whose cards must not be seen at this point.
    EXPECT_FALSE(sees(ofClass<ShipyardForm>()));
    EXPECT_EQ(tutorial::step(), 174);
    wait(1);
    shot("tutorial-light");
    expect<DialogForm>(10);
    EXPECT_TRUE(sees(picture("ship_pingheng.png").within(ofClass<NewbieAnimateForm2>())));
    expectShipInSight(picture("ship_pingheng.png").within(ofClass<NewbieAnimateForm2>()));
    while (sees(ofClass<DialogForm>()) && !sees(ofClass<ShipdeployForm>())) tap(Vec2{480, 320});
    form<ShipdeployForm>();
    // The deployment tells the rest of the story and then points the way out.
    EXPECT_EQ(tutorial::step(), 175);
    while (sees(ofClass<DialogForm>())) tap(Vec2{480, 320});
    expect(textKey("newbie1"));
    // Once the story's pages are tapped away, the guide moves from 175 to 176 and shows its hint
    // to the exit.
    EXPECT_EQ(tutorial::step(), 176);
    shot("tutorial-exit");
}

}  // namespace

// The dock counts the server's recovery of food and endurance along by itself: it never shows more than the
// server holds, neither past the stores' size nor by adding a recovery again that a reply has told of
// already.
TEST_F(ShipyardJourney, TheDocksCountOfRecoveredSuppliesNeverRunsAheadOfTheServer) {
    // Low enough to leave room for recoveries: with full stores the dock would have nothing to
    // count.
    constexpr int kLow = 180;
    editRole(As::Veteran, [](server::Command& command) {
        server::Wallet wallet(command);
        wallet.set(server::Currency::Food, kLow);
        wallet.set(server::Currency::Endurance, kLow);
    });
    arrive(As::Veteran);
    // The server's recovery is brought up to date before the balance is read, so the dock is
    // compared with what the role is due at this moment and not with the amount at its last
    // request.
    const auto held = [this](server::Currency currency) {
        int amount = 0;
        tryOnRole(As::Veteran, [&](server::Command& command) {
            server::Supplies(command).recover();
            amount = server::Wallet(command).balance(currency);
        });
        return amount;
    };
    const auto expectNoMoreThanHeld = [&](const char* when) {
        SCOPED_TRACE(when);
        // The dock may lag behind the server but not lead it, so this asks for no more than is
        // held, and not for equality.
        EXPECT_LE(dock().food(), held(server::Currency::Food));
        EXPECT_LE(dock().endurance(), held(server::Currency::Endurance));
    };

    // A request soon after the server's period ends: the server recovers then and says so.
    thePlayer().synchData();
    step();
    // The reply tells how many seconds are left until the next recovery. Three more carry the
    // clock past it: a reply of 120 means a wait of 123. The next request is then the one whose
    // reply brings the recovery.
    wait(lastRequest("synchData").reply["shipRecoverTime"].asInt() + 3);
    thePlayer().sendClientSet("supplyCheck", "1");
    step();
    // One recovery adds 5, which makes 185. A value of 190 would mean that the dock had added the
    // same recovery a second time by itself.
    EXPECT_EQ(dock().food(), kLow + 5);
    // Looks every 5 seconds for 700 seconds, 140 times in all, so that a recovery counted too
    // early is caught even if the server catches up shortly after.
    for (int second = 0; second < 700; second += 5) {
        wait(5);
        expectNoMoreThanHeld("after the recovery that a reply told");
    }
}

TEST_F(ShipyardJourney, FullStoresStayFullAsTheDockCountsAlong) {
    arrive(As::Veteran);
    ASSERT_EQ(dock().food(), dock().maxFood());
    // No request is made by the test here, so the dock's own count is what runs during the wait.
    // It has to stop at the maximum for food and for endurance alike.
    wait(625);
    EXPECT_EQ(dock().food(), dock().maxFood());
    EXPECT_EQ(dock().endurance(), dock().maxEndurance());
}
