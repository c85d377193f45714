/*
 * Journeys that play a voyage as a player would and then compare three views of it: what the
 * screen shows, what requests the client sent and what the server's role state holds. A test
 * typically charts a voyage with chosen events on chosen points, resumes it from the sea map, taps
 * a point and turns the helm. The ship then sails the route by itself, with one "navigation"
 * request a step, until the area's m_moving falls. Role edits come before the login that is to see
 * them, and checks that something did not happen come after a wait that gives it time to happen.
 */
#include <map>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/gui/TipManager.h"
#include "Classes/gui/form/GUIMessageBox.h"
#include "Classes/gui/scene/MissionZone/WorldForm.h"
#include "Classes/gui/scene/sailing/DepotForm.h"
#include "Classes/gui/scene/sailing/FightEscapeForm.h"
#include "Classes/gui/scene/sailing/GetTreasureForm.h"
#include "Classes/gui/scene/sailing/PassSeaForm.h"
#include "Classes/gui/scene/sailing/SeaForm.h"
#include "Classes/gui/widget/FoodAndEnduWidget.h"
#include "engine/io/KeyValueStore.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "tests/journeys/sailing/SailingJourney.h"

namespace {

TEST_F(SailingJourney, TheMapRefusesALockedSeaAndAsksAboutTheCompass) {
    openMap();
    wait(0.5);
    shot("map");
    // Counted once the map stands, so that the check below sees just what the tap sends: a locked
    // sea is refused without asking the server.
    const std::size_t sent = requests().size();
    tapArea("Crown Deep");
    EXPECT_TRUE(drive::readsAs(expectMessage("checkpoint22").text, "Clear Frozen Sound to reach Crown Deep"));
    EXPECT_EQ(requests().size(), sent);
    wait(0.3);
    shot("locked-sea");

    tapArea("Whirlpool Strait");
    expectMessage("ocean35");
    confirm();
    wait(4);
    shot("voyage");
    EXPECT_EQ(lastRequest("startNavigation").params.at("compass"), "1");
    // The veteran owns three of these, as the compass journey in VoyageTest.cpp finds after
    // declining, so accepting the offer leaves 3 - 1 = 2.
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("LP"), 2);
    // One treasure is charted even without the compass, so a check for a list that is not empty
    // would prove nothing here; the exact number does.
    EXPECT_EQ(area().m_treasurePoints.size(), 2u);
}

TEST_F(SailingJourney, ARouteAvoidsIslandsAndIsSailedAsFarAsSuppliesReach) {
    // Supplies of 15 pay for three steps. With the ship's own cell at index 0, route[3] is the
    // last point in reach and route[4] the first beyond it.
    setSail({{"304", 12}}, 15);
    drag({placeOf("302"), placeOf("303")});
    tap(placeOf("306"));
    shot("route");
    // The path is copied because m_path changes as the ship sails, which would shift the indices
    // used below. The copied pointers still lead to the area's own points, so a later read of
    // m_state gives the current state.
    const std::vector<SailPoint*> route = area().m_path;
    EXPECT_THAT(route, testing::Not(testing::Contains(area().getPoint("304"))));
    EXPECT_EQ(route[3]->m_state, SAILPOS_REACHABLE);
    EXPECT_EQ(route[4]->m_state, SAILPOS_UNREACHABLE);

    turnHelm();
    expectMessage("ocean19", 30);
    EXPECT_EQ(requests("navigation").size(), 3u);

    tap(picture("quest_buji.png"));
    confirm();
    // New supplies must mark the rest of the drawn route as reachable at once, without the route
    // being laid again.
    EXPECT_EQ(route[4]->m_state, SAILPOS_REACHABLE);
    turnHelm();
    awaitStop();
    EXPECT_EQ(roleState()["voyage"]["nowPoint"], "306");
}

TEST_F(SailingJourney, TheHelmStartsNoSecondLoopDuringAnEvent) {
    setSail({{"402", 2}});
    sailTo("402");
    // The wait must end inside the event at 402: after its step has been sent, so that there is
    // one request to count, and before the event is over, so that the helm is turned too early.
    wait(0.9);
    tap(picture("quest_genghuan.png"));
    sailTo("404");
    // A second loop would send a request of its own here. The one loop sends its steps to 403 and
    // 404 later, which makes three at the end.
    EXPECT_EQ(requests("navigation").size(), 1u);
    EXPECT_EQ(picture("quest_hangxinganniu.png").find().at(0).node->runningActionCount(), 0)
        << "the helm turns once the next step is sent";
    awaitStop();
    EXPECT_EQ(requests("navigation").size(), 3u);
}

TEST_F(SailingJourney, TheWayHomeWaitsForTheStepUnderWay) {
    setSail({{"402", 2}});
    sailTo("404");
    // The moment wanted is between arriving at 402 and the end of its event: the ship stands
    // still, yet the step is still under way.
    waitUntil("the ship reaches 402",
              [this] { return !ship().isMoving() && ship().grid()->point()->m_id == "402"; });
    tap(picture("quest_genghuan.png"));
    tap(picture("quest_fanhang.png"));
    EXPECT_FALSE(sees(ofClass<GUIMessageBox_YESNO>())) << "the step at 402 has not ended";
    wait(5);  // its event
    tap(picture("quest_fanhang.png"));
    confirm();
    // Gives a stray step towards 403 the time to be sent, without which the count of one would
    // prove little.
    wait(3);
    EXPECT_EQ(requests("navigationBack").size(), 1u);
    EXPECT_EQ(requests("navigation").size(), 1u) << "no step follows the way home";
}

TEST_F(SailingJourney, LootIsSettledAndKept) {
    setSail({{"402", 15}, {"403", 11}, {"404", 3}, {"405", 9}, {"406", 10}, {"407", 4}});
    std::map<std::string, int> owned;
    // What will be found is not known beforehand, so the bag's count is noted for whatever this
    // ocean can yield.
    for (const Json::Value& goods : json::at(tables().oceanPos(), "haiyu01", "goods")) {
        owned[goods.asString()] = thePlayer().m_kitbag->getGoodsItemCount(goods.asString());
    }
    for (const char* point : {"402", "403", "404", "405", "406", "407"}) {
        sailTo(point);
        wait(2);
        shot(std::string("event") + point);
        awaitStop();
    }
    expect(picture("ocean_buffdi2.png"));
    const SailItem& found = *voyage().m_sailItems.at(0);
    const std::string resID = found.config["resID"].asString();
    // The loot is in the bag as soon as it is found, not first at the settlement: with 4 owned and
    // 3 found, the bag must already hold 7. The sum is kept as a number, to be compared again
    // after the new login.
    const int kept = owned.at(resID) + found.count;
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount(resID), kept);

    sailTo("010");
    expect(picture("quest_jieshu.png"), 60);
    settle();
    shot("settlement");
    EXPECT_EQ(ofClass("SailGetItem").find().size(), 2u);
    const Rect treasureBadge = expect(picture("showroom_bao.png")).node->worldBox();
    const Rect qualityBadge = expect(picture("all_D.png").within(ofClass("SailGetItem"))).node->worldBox();
    EXPECT_FALSE(treasureBadge.intersects(qualityBadge));
    tap(picture("quest_jieshu.png"));
    expectMessage("ocean11");
    expectGone(ofClass<SailForm>());

    // A new login builds the player from what the server holds, so the checks below cover what was
    // stored and not what the client remembered.
    quit();
    login(As::Veteran);
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount(resID), kept);
    EXPECT_EQ(voyage().m_oceanID, "");
}

TEST_F(SailingJourney, AStormMovesTheShipAndStopsIt) {
    setSail({{"402", 13}});
    sailTo("402");
    expectMessage("ocean30");
    expectMessage("ocean29");
    // Where the storm drops the ship is left open. The test asks that it is not 402 and that
    // client and server name the same cell.
    EXPECT_NE(area().m_path.front()->m_id, "402");
    EXPECT_EQ(roleState()["voyage"]["nowPoint"], area().m_path.front()->m_id);
}

TEST_F(SailingJourney, TheChartsAndTheGridShowTheShipThatSailsLevelAndBowUp) {
    const struct {
        int type;
        const char* level;
        const char* upward;
    } ships[] = {{1, "quest_jifeng.png", "quest_jifeng1.png"},
                 {3, "quest_zhongjia.png", "quest_zhongjia1.png"},
                 {2, "quest_ship.png", "quest_ship1.png"}};
    for (const auto& sailing : ships) {
        SCOPED_TRACE(sailing.level);
        editRole(As::Veteran, [&](server::Command& command) {
            server::Fleet fleet(command);
            for (const server::Ship& own : fleet.all()) {
                // Returning here leaves the edit once a ship of the type is in use; a new one is
                // built just for a type that the fleet lacks.
                if (own.type() == sailing.type) return fleet.use(own);
            }
            fleet.use(fleet.build(sailing.type, "Tern"));
        });
        // The chart of the stages, then the sea chart.
        login(As::Veteran);
        tap(picture("main_guanqia.png"));
        expect(picture(sailing.level).within(ofClass<WorldForm>()));
        settle();
        shot(std::string("world-") + std::to_string(sailing.type));
        AlertDialogManager::instance()->clear();
        reopenMap();
        expect(picture(sailing.level).within(ofClass<SeaForm>()));
        settle();
        shot(std::string("sea-") + std::to_string(sailing.type));
        tapArea("Gull Bay");
        settle();
        EXPECT_TRUE(sees(picture(sailing.level).within(ofClass<SailForm>())));
        // The voyage starts in the top row.
        sailTo("301");
        awaitStop();
        sailTo("401");
        // The bow-up picture is looked for under way. The step down to 301 came first because from
        // the top row there is no way up.
        waitUntil("the ship sails up", [this] { return ship().isMoving(); });
        EXPECT_TRUE(sees(picture(sailing.upward)));
        awaitStop();
        quit();
    }
}

TEST_F(SailingJourney, AWhirlpoolLeadsToASeaThatIsResumedFromTheHarbour) {
    setSail({{"402", 16}});
    // Switches from normal to quick speed. The quick button expected at the end shows that the
    // choice outlasts both the gate and the visit to the harbour.
    tap(picture("quest_jiasu1.png"));
    sailTo("402");
    // area() looks its sea up by m_oceanID at each call, so after the gate awaitStop() would be
    // watching another sea; the change of ocean is awaited instead.
    waitUntil("the gate is passed", [] { return voyage().m_oceanID == "haiyu02"; });
    settle();
    EXPECT_TRUE(voyage().m_onSea);
    EXPECT_FALSE(TipManager::instance()->m_waitForAlerts);

    tap(picture("quest_huigang.png"));
    wait(1);
    EXPECT_FALSE(voyage().m_onSea);
    voyage().startNavigation(voyage().m_oceanID, 0);
    expect(picture("quest_jiasu2.png"));
    EXPECT_EQ(lastRequest("startNavigation").params.at("oceanID"), "haiyu02");
}

// Levels 3 and 2 are the two sides of the limit. The store outlives quit(), so the quick speed
// chosen at level 3 is still there when level 2 sets sail, and must be put back to normal.
TEST_F(SailingJourney, OnlyAPlayerWhoMayQuickenKeepsAChosenSpeed) {
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    const auto sailAtVipLevel = [&](int level) {
        editRole(As::Veteran,
                 [level](server::Command& command) { server::Ledger::lasting(command)["vipLevel"] = level; });
        setSail({});
        form<SailForm>();
    };
    sailAtVipLevel(3);
    EXPECT_EQ(store.getString(sail_speed::kKey), "") << "the ship's moves take their own default";

    quit();
    store.setFloat(sail_speed::kKey, sail_speed::kQuick);
    sailAtVipLevel(3);
    expect(picture("quest_jiasu2.png"));
    EXPECT_EQ(store.getFloat(sail_speed::kKey), sail_speed::kQuick);

    quit();
    sailAtVipLevel(2);
    expect(picture("quest_jiasu1.png"));
    EXPECT_EQ(store.getFloat(sail_speed::kKey), sail_speed::kNormal);
}

TEST_F(SailingJourney, TheVoyageGoesOnAfterEachKindOfFight) {
    setSail({{"402", 7}, {"403", 8}, {"404", 20}, {"405", 6}});
    for (const char* point : {"402", "403", "404", "405"}) {
        sailTo(point);
        expect(ofClass("SeaBattleForm"));
        // m_moving stays set through the fight and its boards. Once a second the loop confirms if
        // there is a button for it and otherwise taps an empty spot to close a board, for at most
        // 200 rounds.
        for (int second = 0; second < 200 && area().m_moving; ++second) {
            wait(1);
            const Vec2 emptyCorner{20, 320};
            sees(picture("all_queding.png")) ? confirm() : tap(emptyCorner);
        }
        // Fatal, because the next point can be sailed to only from a voyage that has stopped.
        ASSERT_FALSE(area().m_moving) << point;
        settle();
    }
}

TEST_F(SailingJourney, AnUnknownSailorGetsNoTip) {
    setSail({});
    const std::size_t told = messages().size();
    // Must be in place before the helm is turned, since it replaces the reply to the next step
    // with one that names a sailor nobody knows.
    answerNext("navigation", R"({"subOccPID": "nobody", "subOccSupply": 4})");
    sailTo("402");
    awaitStop();
    EXPECT_EQ(messages().size(), told);
}

TEST_F(SailingJourney, TheDepotAndTheEventBoardsOpenAndClose) {
    editRole(As::Veteran,
             [](server::Command& command) { server::Wallet(command).set(server::Currency::Power, 10); });
    // The fixture's own SetUp() does nothing, which lets the role be edited first; the base's is
    // called here to prepare the screen that m_ground belongs to.
    BlankScreenJourney::SetUp();
    const auto supplyListeners = [] { return GBEvent::instance()->registrationCount(GBE_SUPPLY_DONE); };
    const std::size_t listeners = supplyListeners();
    auto* panel = add<FoodAndEnduWidget>(m_ground, at(200, 556), thePlayer().m_dock->m_usingShip);
    EXPECT_EQ(supplyListeners(), listeners + 1);
    layOut<DepotForm::CentredLayer>(openForm<DepotForm>());
    shot("depot");
    tap(picture("main_buchong.png"));
    confirm();
    expectMessage("main05");
    EXPECT_EQ(thePlayer().getPower(), thePlayer().queryInt("powerMaxA"));
    tap(picture("all_guanbianniu.png"));

    int answers = 0;
    createInst<FightEscapeForm>(m_ground->getRoot())->bindEvtConfirm(this, [&] { ++answers; });
    createInst<GetTreasureForm>(m_ground->getRoot())->bindEvtConfirm(this, [&] { ++answers; });
    createInst<PassSeaForm>(m_ground->getRoot())->setStageName("Gull Bay");
    for (const char* board : {"fight-escape", "treasure-board", "sea-passed"}) {
        wait(0.5);
        shot(board);
        confirm();
    }
    // Three boards are confirmed but two have a handler bound, so the count is 2.
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(takesTouches());
    panel->removeFromParent();
    // A panel that stayed registered would still be called for supplies after its removal.
    EXPECT_EQ(supplyListeners(), listeners);
}

// In a window wider than the design's the voyage's bottom bar draws its planks out to both sides.
class WideSailingJourney : public SailingJourney {
protected:
    WideSailingJourney() : SailingJourney(inWindow({1136, 640})) {}
};

TEST_F(WideSailingJourney, TheBottomBarReachesBothSidesOfTheWindow) {
    setSail({});
    shot("wide-voyage");
    const engine::Node& bar = *expect(picture("quest_di.png").within(ofClass<SailForm>())).node;
    // A node's box does not take in its children, so the reach is widened by the pieces two levels
    // down, where the planks are.
    float left = bar.worldBox().minX();
    float right = bar.worldBox().maxX();
    for (const engine::Node* part : bar.getChildren()) {
        for (const engine::Node* piece : part->getChildren()) {
            left = std::min(left, piece->worldBox().minX());
            right = std::max(right, piece->worldBox().maxX());
        }
    }
    EXPECT_LE(left, 0);
    EXPECT_GE(right, winSize().width);
}

}  // namespace
