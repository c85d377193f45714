/*
 * Plays through the ship bag with its two sides, equipment and sailors, and the tutorial lessons
 * that lead through it. Cases edit the role on the server first, then log in and reach the bag
 * through a part of the deployment form: parts 5 and 7 open the equipment, part 1 the sailors.
 * Each then compares up to three things that have to agree: what the form shows, what the client's
 * records hold and what was requested. The last cases act while the pages of ships are still
 * turning, and check both client and server for a piece taken off the wrong ship.
 */
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/shipyard/ShipBagForm.h"
#include "Classes/gui/scene/shipyard/ShipCabinPanel.h"
#include "Classes/gui/scene/shipyard/ShipEquipPanel.h"
#include "Classes/gui/scene/shipyard/ShipEquipWidget.h"
#include "Classes/gui/scene/shipyard/ShipItemCell.h"
#include "Classes/gui/scene/shipyard/ShipdeployForm.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/PanelItem.h"
#include "server/model/Bag.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Tasks.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/shipyard/ShipyardJourney.h"

namespace {

TEST_F(ShipyardJourney, EquipmentGoesOnTheWeakestMountAndComesBackToTheHold) {
    ShipdeployForm& deployment = deploy();
    Ship* ship = dock().m_usingShip;
    ShipBagForm& bag = openBagAt(7);
    EXPECT_EQ(bag.bagType(), BAGTYPE_EQUIP);
    EXPECT_EQ(bag.ship(), ship);
    auto* panel = dynamic_cast<ShipEquipPanel*>(bag.currentPanel());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ship(), ship);
    // Level 40 leaves only the instrument's place closed.
    EXPECT_EQ(panel->getItemCellByIndex(14)->state(), CELLSTATE_SLOT_LOCKED);
    EXPECT_TRUE(panel->getItemCellByIndex(7)->shipEquip());
    const std::string used = std::to_string(thePlayer().m_kitbag->getShipBagGridCount());
    EXPECT_EQ(bag.countLabel()->shownText(),
              used + "/" + std::to_string(thePlayer().m_warehouse->m_shipCellCount));
    shot("equipment-bag");

    // The best gun of the hold goes where the weakest gun was.
    EquipBar* gunCell = nullptr;
    for (EquipBar* cell : bag.equipGrid()->cells()) {
        if (cell->getItem() && cell->getItem()->queryStr("itemID") == "shipeq_cannon_04_0") gunCell = cell;
    }
    ASSERT_TRUE(gunCell);
    const int guns = stackCount("shipeq_cannon_04_0");
    // The panel itself names the mount that it will use, so the case follows its choice instead of
    // fixing one.
    const int expectedSlot = panel->getPutonIndex(dynamic_cast<const ShipEquip*>(gunCell->getItem()));
    ASSERT_GE(expectedSlot, 7);
    // Looked up before the tap, because the piece leaves the mount with it. If it is the same gun,
    // it returns to the same stack and the count stays: 3 - 1 + 1 = 3. Any other piece leaves 3 -
    // 1 = 2.
    const ShipEquip* replaced = panel->getItemCellByIndex(expectedSlot)->shipEquip();
    const int returned = replaced && replaced->queryStr("itemID") == "shipeq_cannon_04_0" ? 1 : 0;
    tap(gunCell);
    expect(picture("team_zhuangbei.png").within(ofClass<PanelItem>()));
    shot("equipment-panel");
    tap(picture("team_zhuangbei.png").within(ofClass<PanelItem>()));
    expectMessage("ship20");
    EXPECT_EQ(lastRequest("shipEquipPut").params["type"], "1");
    EXPECT_EQ(lastRequest("shipEquipPut").params["shipEquipPos"], std::to_string(expectedSlot));
    EXPECT_EQ(stackCount("shipeq_cannon_04_0"), guns - 1 + returned);
    EXPECT_EQ(ship->getShipEquipByPos(expectedSlot)->queryStr("resID"), "shipeq_cannon_04");

    // And off again.
    tap(panel->getItemCellByIndex(expectedSlot));
    tap(picture("all_xiexia.png").within(ofClass<PanelItem>()));
    expectMessage("ship21");
    EXPECT_EQ(lastRequest("shipEquipPut").params["type"], "0");
    EXPECT_EQ(lastRequest("shipEquipPut").params["shipEquipPos"], std::to_string(expectedSlot));
    EXPECT_FALSE(ship->getShipEquipByPos(expectedSlot));
    // The gun is back as well, so the hold has its first count, plus one if a gun of the same kind
    // was replaced.
    EXPECT_EQ(stackCount("shipeq_cannon_04_0"), guns + returned);

    // The quick buttons take everything off and fit the best again.
    tap(picture("shipyard_yijianxiexia.png"));
    expectMessage("ship50");
    EXPECT_TRUE(ship->m_equips.empty());
    tap(picture("shipyard_yijianzhuangbei.png"));
    expectMessage("ship49");
    EXPECT_FALSE(ship->m_equips.empty());
    EXPECT_EQ(lastRequest("shipEquipAll").params["type"], "1");

    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<ShipBagForm>());
    // The deployment form stayed open under the bag, and its part has to show the newly fitted
    // piece.
    EXPECT_TRUE(dynamic_cast<ShipEquipWidget*>(deployment.partAt(7))->equip());
}

TEST_F(ShipyardJourney, TheBagFollowsASaleAndAShipListPushedForEveryShip) {
    // A second ship with a piece of its own, so that a page that is not on view has something to redraw.
    editRole(As::Veteran, [](server::Command& command) {
        server::Fleet fleet(command);
        server::Ship first = *fleet.inUse();
        for (server::Ship ship : fleet.all()) {
            // The ship in use is passed over, and the break ends the search at the first other
            // ship, whether or not mount 5 had a piece to give.
            if (ship.id() == first.id()) continue;
            if (auto piece = first.unmount(5)) ship.mount(5, *piece);
            break;
        }
    });
    deploy();
    ShipBagForm& bag = openBagAt(7);

    EquipBar* single = nullptr;
    for (EquipBar* cell : bag.equipGrid()->cells()) {
        // A stack of one disappears with its sale, so the number of used cells falls by exactly
        // one. A larger stack would leave its cell in use.
        if (!single && cell->getItem() && cell->getItem()->queryInt("count") == 1) single = cell;
    }
    ASSERT_TRUE(single);
    const int used = thePlayer().m_kitbag->getShipBagGridCount();
    tap(single);
    tap(picture("inventory_bianmai.png").within(ofClass<PanelItem>()));
    EXPECT_EQ(requests("sell").size(), 1u);
    EXPECT_EQ(thePlayer().m_kitbag->getShipBagGridCount(), used - 1);
    EXPECT_EQ(bag.countLabel()->shownText(),
              std::to_string(used - 1) + "/" + std::to_string(thePlayer().m_warehouse->m_shipCellCount));

    // A reply that pushes the ship list makes new records of every ship's pieces.
    for (const auto& ship : dock().m_ships) {
        // Copied first, as updateShip changes the ship that the data comes from.
        const Json::Value json = ship->m_json;
        dock().updateShip(json);
    }
    GBEvent::instance()->fire(GBE_SHIPYARD_REFRESH);
    step();
    // The loop below checks nothing on a ship without pieces. Counting the pages that have some
    // proves that more than the page on view was compared.
    int pagesWithPieces = 0;
    for (ShipEquipPanel* panel : bag.shipPages()->itemsAs<ShipEquipPanel>()) {
        ASSERT_TRUE(panel->ship());
        if (!panel->ship()->m_equips.empty()) ++pagesWithPieces;
        for (const auto& piece : panel->ship()->m_equips) {
            // The cell must hold the new record itself; a pointer to the old one would outlive the
            // piece it pointed to.
            EXPECT_EQ(panel->getItemCellByIndex(piece->queryInt("equipPos"))->shipEquip(), piece.get())
                << panel->ship()->queryStr("name") << " " << piece->queryInt("equipPos");
        }
    }
    EXPECT_GE(pagesWithPieces, 2);
}

TEST_F(ShipyardJourney, TheTutorialSeatsMiraInTheFirstCabinAndLeadsHome) {
    // The cannon is upgraded, so the harbour sends the player back to the deployment, and seating the sailor
    // completes the fitting-out.
    editRole(As::Beginner, [](server::Command& command) {
        // The task is given first and its state then set to 1, so the role starts at the part of
        // the lesson that follows the upgrade.
        server::Tasks(command).give("quest_yd_12");
        command.state()["tasks"]["quest_yd_12"] = 1;
    });
    login(As::Beginner);
    ASSERT_TRUE(thePlayer().getIsNewbie());
    ShipdeployForm& deployment = form<ShipdeployForm>();
    // The story's dialogs come before the lesson goes on. The first is given longer to appear,
    // then taps in the middle of the screen go on until no dialog is left.
    expect<DialogForm>(10);
    while (sees(ofClass<DialogForm>())) tap(Vec2{480, 320});
    settle();
    EXPECT_EQ(tutorial::step(), 208);
    tap(deployment.partAt(1));

    ShipBagForm& bag = form<ShipBagForm>();
    EXPECT_EQ(bag.bagType(), BAGTYPE_SAILOR);
    expect<DialogForm>(10);
    expect(text("Give me a cabin, captain."));
    while (sees(ofClass<DialogForm>())) tap(Vec2{480, 320});
    settle();
    EXPECT_EQ(tutorial::step(), 210);
    ShipItemCell* mira = nullptr;
    // The lesson's sailor is found by the translated name, so the search holds in whatever
    // language the texts are loaded.
    for (ShipItemCell* cell : bag.sailorCells()) {
        if (cell->teammate() && cell->teammate()->queryStr("name") == tr("newbie13")) mira = cell;
    }
    ASSERT_TRUE(mira) << "the beginner's gunner is the tutorial's sailor";
    tap(mira);
    expect(textKey("newbie5"));
    EXPECT_EQ(tutorial::step(), 211);
    shot("tutorial-sailor");
    tap(picture("shipyard_peizhianniu.png").within(ofClass<NewbieForm>()));
    expect(textKey("newbie1"));
    // The request goes to cabin 1, the part that was tapped in the deployment form.
    EXPECT_EQ(lastRequest("partnerToCabin").params.at("pos"), "1");
    EXPECT_EQ(tutorial::step(), 212);
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    form<HomeForm>();
}

TEST_F(ShipyardJourney, LockedCellsAreBoughtAndTheHoldIsArranged) {
    deploy();
    ShipBagForm& bag = openBagAt(5);
    BagGrid& grid = *bag.equipGrid();
    // Cells count from 0, so the number of open cells is also the index of the first locked one.
    const int open = grid.openCells();
    ASSERT_LT(open, static_cast<int>(grid.cells().size()));
    // Whole division gives the page of the first locked cell: with 20 cells to a page and 25 open,
    // that would be page 1, the second.
    grid.gotoPage(open / BagGrid::kCellsPerPage);
    wait(1);
    // This is the second locked cell. The offer covers every locked cell up to the one tapped,
    // hence a count of 2 in the request.
    tap(grid.cell(open + 1));
    expectMessage("inventory01");
    shot("bag-cell-offer");
    confirm();
    wait(1.5);
    EXPECT_EQ(lastRequest("addCell").params, (ParamMap{{"count", "2"}, {"type", "1"}}));
    EXPECT_EQ(thePlayer().m_warehouse->m_shipCellCount, open + 2);
    EXPECT_FALSE(grid.cell(open + 1)->isLocked());
    // A bought cell is no offer of more.
    tap(grid.cell(open));
    // Still only the request of the first purchase: the tap on a cell that is now open sent no
    // other.
    EXPECT_EQ(requests("addCell").size(), 1u);
    shot("bag-cells-bought");

    tap(picture("team_zhengli.png"));
    EXPECT_EQ(lastRequest("kitbagSort").params, (ParamMap{{"type", "1"}}));
}

TEST_F(ShipyardJourney, SailorsTakeTheCabinOfTheirTradeWithTheirEffectInGreen) {
    deploy();
    ShipBagForm& bag = openBagAt(1);
    EXPECT_EQ(bag.bagType(), BAGTYPE_SAILOR);
    auto* panel = dynamic_cast<ShipCabinPanel*>(bag.currentPanel());
    ASSERT_TRUE(panel);
    shot("sailor-bag");

    ShipItemCell* free = nullptr;
    for (ShipItemCell* cell : bag.sailorCells()) {
        // The sailor's trade is also the number of the cabin, so only one whose cabin is open can
        // be seated. There is no break, so the last one that fits is used.
        if (cell->teammate() && panel->getIsOpen(cell->teammate()->queryInt("subOcc"))) free = cell;
    }
    ASSERT_TRUE(free);
    Teammate* sailor = free->teammate();
    const int cabin = sailor->queryInt("subOcc");
    tap(free);
    tap(picture("shipyard_peizhianniu.png").within(ofClass<PanelItem>()));
    expectMessage("ship17");
    EXPECT_EQ(lastRequest("partnerToCabin").params, (ParamMap{{"sID", bag.ship()->queryStr("sID")},
                                                              {"pID", sailor->queryStr("pID")},
                                                              {"pos", std::to_string(cabin)},
                                                              {"type", "1"}}));
    // The seated sailor is the very record that the bag showed, not a copy of it.
    EXPECT_EQ(panel->cabinCell(cabin)->teammate(), sailor);
    // The row's text turns to the green style once a sailor sits in the cabin.
    EXPECT_EQ(panel->rowState(cabin)->getKey(), "green_1");
    shot("sailor-seated");

    tap(panel->cabinCell(cabin));
    tap(picture("all_xiexia.png").within(ofClass<PanelItem>()));
    expectMessage("ship18");
    EXPECT_FALSE(panel->cabinCell(cabin)->teammate());

    tap(picture("shipyard_equip.png"));
    EXPECT_EQ(form<ShipBagForm>().bagType(), BAGTYPE_EQUIP);
}

// A crew too large for one page of sailors: a swipe turns to the next page and stays there, and only a swipe
// past either end goes round to the other.
TEST_F(ShipyardJourney, TheSailorsPagesTurnAndGoRoundOnlyAtTheirEnds) {
    editRole(As::Veteran, [](server::Command& command) {
        // The limit on the crew is raised before the recruiting, to leave room for the twenty new
        // sailors.
        server::Ledger::lasting(command)["rank1MaxCount"] = 40;
        server::Crew crew(command);
        for (int i = 0; i < 20; ++i) crew.recruit(server::Teammate::roll(command, "adv_rogue_1"));
    });
    deploy();
    ShipBagForm& bag = openBagAt(1);
    gui::PageView& grid = *bag.sailorGrid();
    ASSERT_GE(std::ranges::count_if(bag.sailorCells(), [](ShipItemCell* cell) { return cell->teammate(); }),
              16);
    // Pages count from 0, so a last page of 1 means two pages. The swipes below rely on there
    // being exactly two.
    ASSERT_EQ(grid.getLastPage(), 1);

    const auto swipe = [this, &grid](float dx) {
        const Rect box = grid.boundingBoxToScene();
        // The stroke is centred on the grid: for -300 it runs from 150 right of the middle to 150
        // left of it. A negative value therefore pulls the next page in from the right.
        const Vec2 from{box.centre().x - dx / 2, box.centre().y};
        drag({from, from + Vec2{dx / 4, 0}, from + Vec2{dx / 2, 0}, from + Vec2{dx, 0}});
        // The pages come to rest before the current one is read or the next swipe begins.
        wait(1);
    };
    swipe(-300);
    EXPECT_EQ(grid.getCurPage(), 1) << "the forward swipe snapped back";
    shot("sailor-bag-page-2");
    swipe(-300);  // past the last page
    EXPECT_EQ(grid.getCurPage(), 0);
    swipe(300);  // back from the first page
    EXPECT_EQ(grid.getCurPage(), 1);
    swipe(300);
    EXPECT_EQ(grid.getCurPage(), 0);
}

}  // namespace

namespace {

TEST_F(ShipyardJourney, TheTutorialLeadsFromTheGunPlaceThroughTheBagBackToTheHarbour) {
    editRole(As::Veteran, [](server::Command& command) { server::Tasks(command).give("quest_yd_10"); });
    arrive(As::Veteran);
    // The task was given on the server, so the player is asked again whether a lesson applies
    // before the step is set.
    thePlayer().checkIsNewbie();
    ASSERT_TRUE(thePlayer().getIsNewbie());
    // Set before the scene is pushed, because the deployment form takes the lesson up from this
    // step as it opens and moves it on to 184.
    tutorial::setStep(183);
    desktop().pushRoot(engine::create<ShipdeployScene>(dock().m_usingShip));
    ShipdeployForm& deployment = form<ShipdeployForm>();
    settle();
    EXPECT_EQ(tutorial::step(), 184);
    tap(deployment.partAt(7));

    ShipBagForm& bag = form<ShipBagForm>();
    settle();
    EXPECT_EQ(bag.bagType(), BAGTYPE_EQUIP);
    EXPECT_EQ(tutorial::step(), 185);
    ASSERT_TRUE(bag.equipGrid()->cell(0)->getItem());
    // The grid has no receiver for moves during the lesson, so the only way on is the tap.
    EXPECT_FALSE(bag.equipGrid()->moveReceiver);
    // The cell is tapped inside the tutorial's form, where the one that the hand points at is
    // shown.
    tap(ofClass<EquipBar>().within(ofClass<NewbieForm>()));
    expect(textKey("newbie6"));
    EXPECT_EQ(tutorial::step(), 186);
    shot("tutorial-bag");

    tap(picture("team_zhuangbei.png").within(ofClass<NewbieForm>()));
    expectMessage("ship20");
    expect(textKey("newbie1"));
    EXPECT_EQ(tutorial::step(), 187);
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    form<HomeForm>();
}

// A sailor whom the story names may have left the crew before the lesson: the hand goes to another free
// sailor, never to an empty cell that nothing can be done with.
TEST_F(ShipyardJourney, TheSailorLessonPointsAtAFreeSailorWhenTheStorysGunnerHasLeft) {
    editRole(As::Beginner, [](server::Command& command) {
        server::Tasks(command).give("quest_yd_12");
        command.state()["tasks"]["quest_yd_12"] = 1;
        server::Crew crew(command);
        for (const server::Teammate& mate : crew.all()) {
            // Mira is dismissed on the server before the login, so the client never sees her in
            // this session.
            if (mate.name.get() == "Mira") crew.dismiss(mate.id());
        }
    });
    login(As::Beginner);
    ShipdeployForm& deployment = form<ShipdeployForm>();
    expect<DialogForm>(10);
    while (sees(ofClass<DialogForm>())) tap(Vec2{480, 320});
    settle();
    tap(deployment.partAt(1));
    form<ShipBagForm>();
    expect<DialogForm>(10);
    while (sees(ofClass<DialogForm>())) tap(Vec2{480, 320});
    settle();
    EXPECT_EQ(tutorial::step(), 210);
    std::vector<ShipItemCell*> pointed;
    // The cells that the lesson points at are those found inside its own form; the bag's other
    // cells are not counted.
    for (const drive::Sight& sight : ofClass<ShipItemCell>().within(ofClass<NewbieForm>()).find())
        pointed.push_back(dynamic_cast<ShipItemCell*>(sight.node));
    ASSERT_EQ(pointed.size(), 1u);
    ASSERT_TRUE(pointed.front()->teammate()) << "the hand points at an empty cell";
    tap(pointed.front());
    expect(textKey("newbie5"));
    tap(picture("shipyard_peizhianniu.png").within(ofClass<NewbieForm>()));
    expect(textKey("newbie1"));
    // From here the lesson runs on as it does with the story's own sailor, up to the way out.
    EXPECT_EQ(tutorial::step(), 212);
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    form<HomeForm>();
}

// The cannon's lesson points at the cannon wherever it lies in the hold, and a hold with nothing to mount
// shows only the way out instead of a hand on an empty cell.
class GunLessonJourney : public ShipyardJourney {
protected:
    // Opens the bag in the cannon's lesson with just these pieces in the hold. It logs in itself,
    // so a case with further edits to the role has to make them before the call.
    ShipBagForm& openTheHold(const std::vector<const char*>& pieces) {
        editRole(As::Veteran, [&pieces](server::Command& command) {
            server::Tasks(command).give("quest_yd_10");
            server::Bag bag = server::Bag::holding(command, "shipeq_cannon_02");
            // The hold is emptied cell by position before the pieces go in, so they lie in the
            // order given, from the first cell on.
            for (const server::Item& item : bag.items()) bag.remove(item.toJson()["pos"].asInt());
            for (const char* piece : pieces) bag.add(piece);
        });
        arrive(As::Veteran);
        thePlayer().checkIsNewbie();
        // The step has to be in place before the scene opens, and the tap on part 7 then leads the
        // lesson into the bag.
        tutorial::setStep(183);
        desktop().pushRoot(engine::create<ShipdeployScene>(dock().m_usingShip));
        ShipdeployForm& deployment = form<ShipdeployForm>();
        settle();
        tap(deployment.partAt(7));
        ShipBagForm& bag = form<ShipBagForm>();
        settle();
        return bag;
    }

    template <class Cell>
    static std::vector<Cell*> pointedCells() {
        // Collects the cells of one class that lie inside the tutorial's form, which are the ones
        // the hand offers.
        std::vector<Cell*> cells;
        for (const drive::Sight& sight : ofClass<Cell>().within(ofClass<NewbieForm>()).find())
            cells.push_back(dynamic_cast<Cell*>(sight.node));
        return cells;
    }
};

TEST_F(GunLessonJourney, TheHandFindsTheCannonBehindAnotherPiece) {
    // The armour goes in first and takes the first cell, so a lesson that simply pointed there
    // would miss the cannon.
    ShipBagForm& bag = openTheHold({"shipeq_armor_02", "shipeq_cannon_02"});
    EXPECT_EQ(tutorial::step(), 185);
    const std::vector<EquipBar*> pointed = pointedCells<EquipBar>();
    ASSERT_EQ(pointed.size(), 1u);
    ASSERT_TRUE(pointed.front()->getItem());
    EXPECT_EQ(pointed.front()->getItem()->queryStr("resID"), "shipeq_cannon_02");
    EXPECT_NE(pointed.front(), bag.equipGrid()->cell(0));
    tap(pointed.front());
    expect(textKey("newbie6"));
}

TEST_F(GunLessonJourney, AnEmptyHoldShowsTheWayOut) {
    openTheHold({});
    expect(textKey("newbie1"));
    // The step that otherwise follows the mounting: with no piece to mount, the lesson passes over
    // 185 and 186.
    EXPECT_EQ(tutorial::step(), 187);
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    form<HomeForm>();
}

// So does a hold whose only piece the ship has no open place for, as when the merchant sold another first.
TEST_F(GunLessonJourney, APieceWithoutAPlaceOnTheShipShowsTheWayOut) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Ship ship = *server::Fleet(command).inUse();
        // At level 1 and with its mounts removed the ship has no open place for the tool below.
        // The edit comes before openTheHold because that call logs in.
        ship.level = 1;
        command.state()["ships"][ship.id()].removeMember("mounts");
    });
    openTheHold({"shipeq_tool_01"});
    expect(textKey("newbie1"));
    EXPECT_EQ(tutorial::step(), 187);
    // The hold is not empty here, so it has to be checked that the hand does not offer the piece
    // it cannot mount.
    EXPECT_TRUE(pointedCells<EquipBar>().empty());
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    form<HomeForm>();
}

// The upgrade's lesson, on a ship that wears nothing, shows the way out instead of a hand on the upgrade.
TEST_F(GunLessonJourney, AShipWithNothingToUpgradeShowsTheWayOut) {
    editRole(As::Veteran, [](server::Command& command) {
        server::Tasks(command).give("quest_yd_12");
        // Without its mounts the ship wears nothing, so no piece is left that the lesson could
        // have upgraded.
        command.state()["ships"][server::Fleet(command).inUse()->id()].removeMember("mounts");
    });
    arrive(As::Veteran);
    thePlayer().checkIsNewbie();
    tutorial::setStep(203);
    desktop().pushRoot(engine::create<ShipdeployScene>(dock().m_usingShip));
    ShipdeployForm& deployment = form<ShipdeployForm>();
    settle();
    tap(deployment.partAt(7));
    form<ShipBagForm>();
    settle();
    expect(textKey("newbie1"));
    EXPECT_EQ(tutorial::step(), 204);
    tap(picture("all_guanbianniu.png").within(ofClass<NewbieForm>()));
    form<HomeForm>();
    // The lesson must not follow the player home once it has been left this way.
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
}

}  // namespace

/// The ship bag and the mounts of a ship as the client holds them, one "bag POS ITEMID COUNT" or
/// "mount POS ITEMID" a line.
static std::string clientHold(const Ship& ship) {
    // The text is compared whole with the server's, so both sides must list the bag in the same
    // order. A cannon on mount 7 reads "mount 7 shipeq_cannon_02_0"; a bare mount gives no line.
    std::string text;
    for (const Item* item : thePlayer().m_kitbag->getItemList(KITBAGITEM_TYPE_SHIP_EQUIP)) {
        text += "bag " + item->queryStr("pos") + " " + item->queryStr("itemID") + " " +
                item->queryStr("count") + "\n";
    }
    for (int pos = server::Ship::kFirstMount; pos <= server::Ship::kLastMount; ++pos) {
        if (const ShipEquip* piece = ship.getShipEquipByPos(pos))
            text += "mount " + std::to_string(pos) + " " + piece->queryStr("itemID") + "\n";
    }
    return text;
}

/// The same as the server holds them.
static std::string serverHold(drive::Driver& driver, const std::string& sID) {
    std::string text;
    // The edit serves only to read: nothing in it is changed, and it has run by the time the text
    // is returned.
    driver.editRole(As::Veteran, [&](server::Command& command) {
        for (const server::Item& item : server::Bag(command, server::SHIP_BAG).items())
            text +=
                "bag " + std::to_string(item.pos) + " " + item.id() + " " + std::to_string(item.count) + "\n";
        for (const server::Ship& ship : server::Fleet(command).all()) {
            // The bag belongs to the player and is listed once, while the mounts are those of the
            // one ship asked for.
            if (ship.id() != sID) continue;
            for (int pos = server::Ship::kFirstMount; pos <= server::Ship::kLastMount; ++pos) {
                if (const auto piece = ship.equipment(pos))
                    text += "mount " + std::to_string(pos) + " " + piece->id() + "\n";
            }
        }
    });
    return text;
}

// A finger comes down on Take Off as the pages turn to another ship, and lifts when the turn has hidden the
// piece's panel. The piece stays on its ship, and the pages and the bag agree with the server.
TEST_F(ShipyardJourney, TakeOffHeldWhileThePagesTurnTakesNothingOffTheNextShip) {
    deploy();
    Ship* ship = dock().m_usingShip;
    ShipBagForm& bag = openBagAt(7);
    // Everything comes off first, and then the best is fitted twice, the second time onto a ship
    // that already wears it. Client and server must agree after that too, or the comparison at the
    // end would say nothing about the turn.
    tap(picture("shipyard_yijianxiexia.png"));
    expectMessage("ship50");
    for (int round = 0; round < 2; ++round) {
        tap(picture("shipyard_yijianzhuangbei.png"));
        expectMessage("ship49");
    }
    settle();
    EXPECT_EQ(clientHold(*ship), serverHold(*this, ship->queryStr("sID")));

    auto* panel = dynamic_cast<ShipEquipPanel*>(bag.currentPanel());
    ASSERT_TRUE(panel && panel->getItemCellByIndex(8)->shipEquip());
    tap(panel->getItemCellByIndex(8));
    // The place of the button is noted while the panel is still shown; once the pages turn, it can
    // no longer be looked up.
    const engine::Vec2 takeOff = expect(picture("all_xiexia.png").within(ofClass<PanelItem>())).box.centre();
    const engine::Vec2 middle = panel->boundingBoxToScene().centre();
    // This drag is already finished when the finger comes down on the button, but the pages go on
    // turning by themselves.
    drag({middle, middle + engine::Vec2{250, 0}});
    engine::Input& hand = engine::Director::instance().input();
    hand.touchDown(takeOff);
    // The finger stays down until another page is the current one, so the press and the lift fall
    // on different ships.
    waitUntil("the next page", [&bag, panel] { return bag.currentPanel() != panel; });
    hand.touchUp(takeOff);
    settle();
    // The quick buttons send another request, so any shipEquipPut here would come from the held
    // button.
    EXPECT_TRUE(requests("shipEquipPut").empty());
    EXPECT_EQ(clientHold(*ship), serverHold(*this, ship->queryStr("sID")));
}

// A finger swipes the pages on to the next ship and, before they have come to rest, taps a piece of that ship
// and Take Off: the piece comes off its own ship, not off the ship whose page is still the current one.
TEST_F(ShipyardJourney, APieceChosenAsThePagesTurnToItsShipComesOffThatShip) {
    // Mounts of the left column, which a page that comes in from the right shows first.
    constexpr int kLeftMounts[] = {7, 10, 13};
    editRole(As::Veteran, [&](server::Command& command) {
        server::Fleet fleet(command);
        server::Ship first = *fleet.inUse();
        for (server::Ship ship : fleet.all()) {
            if (ship.id() == first.id()) continue;
            for (const int mount : kLeftMounts) {
                // A bare mount gives nothing and the next one is tried, so each other ship gets at
                // most one piece, on the mount it came from.
                if (auto piece = first.unmount(mount)) {
                    ship.mount(mount, *piece);
                    break;
                }
            }
        }
    });
    deploy();
    ShipBagForm& bag = openBagAt(7);
    // Kept to tell the old page from the new one: it stays the current page until the turn is
    // over.
    ShipPanel* shown = bag.currentPanel();
    ASSERT_TRUE(shown);
    const engine::Vec2 middle = shown->boundingBoxToScene().centre();
    drag({middle, middle - engine::Vec2{250, 0}});

    const engine::Rect pages = bag.shipPages()->boundingBoxToScene();
    ShipItemCell* chosen = nullptr;
    Ship* next = nullptr;
    for (ShipEquipPanel* panel : bag.shipPages()->itemsAs<ShipEquipPanel>()) {
        for (const int mount : kLeftMounts) {
            ShipItemCell* cell = panel->getItemCellByIndex(mount);
            if (panel == shown || chosen || !cell->shipEquip()) continue;
            // The centre of the cell must already be inside the pages' box, as a cell still
            // outside it could not be tapped.
            if (pages.contains(cell->boundingBoxToScene().centre())) chosen = cell, next = panel->ship();
        }
    }
    ASSERT_TRUE(chosen) << "a piece of the next ship in view as the pages turn";
    tap(chosen->boundingBoxToScene().centre());
    const engine::Vec2 takeOff = expect(picture("all_xiexia.png").within(ofClass<PanelItem>())).box.centre();
    // Guards the case itself: had the pages come to rest by now, current and chosen ship would be
    // the same and the check below would pass for any answer.
    ASSERT_EQ(bag.currentPanel(), shown) << "the pages still turn";
    tap(takeOff);
    settle();
    const std::vector<drive::Request> sent = requests("shipEquipPut");
    ASSERT_EQ(sent.size(), 1u);
    // The request must name the ship that the tapped cell belongs to, though another page is still
    // the current one.
    EXPECT_EQ(sent[0].params.at("sID"), next->queryStr("sID"));
    EXPECT_EQ(clientHold(*next), serverHold(*this, next->queryStr("sID")));
}
