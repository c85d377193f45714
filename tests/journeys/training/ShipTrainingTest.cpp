/*
 * Taps through the ship training form and checks the messages it raises, the requests it sends and
 * the counters in the dock. The fixture's helpers read the cards from the page view on screen and
 * go by a card's id to the ship in the current dock, so a test can act on a card and then compare
 * the data behind it. To reach a limit, tests write straight into the player's, the ship's or the
 * dock's data just before a tap. Changes made through the server's role have to come before the
 * login that loads them.
 */
#include "Classes/Formatting.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/training/PersonBtn.h"
#include "Classes/gui/scene/training/ShipOwnItem.h"
#include "Classes/gui/scene/training/ShipTrainingForm.h"
#include "Classes/gui/scene/training/TrainingForm.h"
#include "Classes/gui/scene/training/TrainingItem.h"
#include "engine/base/Clock.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

// Its shots go to shots/trainingship/, named after the suite.
class TrainingShipJourney : public HomeJourney {
protected:
    // Looked up on each call, so a test that quits and arrives again reads the dock of the new
    // session.
    static Dock& dock() { return thePlayer().currentDock(); }

    ShipTrainingForm& open() {
        ui().showShipTrainingForm();
        ShipTrainingForm& trials = form<ShipTrainingForm>();
        settle();
        return trials;
    }

    // Takes the first page view on screen, so the form has to be open. The list holds the cards of
    // every page, not just the visible one.
    static std::vector<ShipOwnItem*> cards() { return all<gui::PageView>().front()->itemsAs<ShipOwnItem>(); }
    static Ship& shipOf(const ShipOwnItem* card) { return *dock().getShip(card->id()); }
    // Gives null once every ship trains, and its answer changes as soon as a training starts, so
    // call it again for the next ship.
    ShipOwnItem* firstIdle() {
        for (ShipOwnItem* card : cards()) {
            if (!shipOf(card).m_isTraining) return card;
        }
        return nullptr;
    }
    void sail() { tap(picture("training_xunhang.png")); }
    void cancel() { tap(picture("all_quxiao.png")); }
    // Compares the levels stored on the ship, so call it only after the start has been answered:
    // equal levels mean no level was gained.
    void expectResult(const Ship& ship) {
        expectMessage(ship.queryInt("lastLevel") == ship.queryInt("level") ? "sail11" : "sail12");
    }
};

TEST_F(TrainingShipJourney, AShipTrainsAndASlotBoughtFromTheStartStartsItByItself) {
    arrive(As::Veteran);
    form<HomeForm>().onShipTrainingBtnClicked();
    form<ShipTrainingForm>();
    settle();
    // One ship trains already and two more are started below, hence at least three.
    ASSERT_GE(cards().size(), 3u);
    EXPECT_TRUE(shipOf(cards().front()).m_isTraining);
    expect(text("1/2"));
    shot("trials");

    ShipOwnItem* idle = firstIdle();
    tap(idle->portrait());
    sail();
    EXPECT_EQ(lastRequest("shipTraining").params, (ParamMap{{"sID", idle->id()}, {"type", "0"}}));
    expectResult(shipOf(idle));
    expect(text("2/2"));

    ShipOwnItem* next = firstIdle();
    ASSERT_TRUE(next);
    tap(next->portrait());
    // The tapped mode's position is what the request carries as "type": position 1 here, position
    // 0 in the start above.
    tap(ofClass<TrainingItem>().nth(1));
    sail();
    expectMessage("sail13");
    // Confirming buys the slot and then sends the ship's training without another tap, with the
    // mode chosen before the purchase.
    confirm();
    expectMessage("sail02");
    EXPECT_EQ(lastRequest("shipTraining").params, (ParamMap{{"sID", next->id()}, {"type", "1"}}));
    expectResult(shipOf(next));
    expect(text("3/3"));
    wait(0.5);
    shot("all-at-sea");

    // Three slots are the limit here, so the plus button only raises a message and the count of
    // purchases stays at the one made above.
    tap(picture("all_jiahaoanniu.png"));
    expectMessage("sail04");
    EXPECT_EQ(requests("addShipTrainingCount").size(), 1u);

    // A new login shows that the bought slot and the three trainings were kept by the server and
    // not just by the client.
    quit();
    arrive(As::Veteran);
    open();
    expect(text("3/3"));
    EXPECT_TRUE(std::ranges::all_of(dock().m_ships, &Ship::m_isTraining));
}

// A ship in training stands under the countdown's row, which would cover its masts and flags, and its lines
// still lie on the sea at its foot.
TEST_F(TrainingShipJourney, TheCountdownsRowStandsAboveTheShip) {
    arrive(As::Veteran);
    open();
    int training = 0;
    for (ShipOwnItem* card : cards()) {
        if (!shipOf(card).m_isTraining) continue;
        ++training;
        // World boxes grow upwards, so a row stands clear of the ship when its minY is at least
        // the ship's maxY. One point is allowed for rounding.
        const engine::Rect ship = card->portrait()->worldBox();
        for (const char* part : {"training_daojishidi.png", "training_jiasu.png"}) {
            EXPECT_GE(expect(picture(part).within(card)).box.minY(), ship.maxY() - 1)
                << part << " covers the masts of " << shipOf(card).queryStr("name");
        }
        EXPECT_TRUE(ship.contains(expect(text(shipOf(card).queryStr("name")).within(card)).box.centre()));
    }
    // Without a ship in training the loop would check nothing and the test would still pass.
    EXPECT_GT(training, 0);
}

TEST_F(TrainingShipJourney, ShortCoinsKeepTheStartShutAndReddenTheCost) {
    arrive(As::Veteran);
    open();
    const int cost = Team::getTrainingCoin(true);
    thePlayer().m_json["coin"] = cost - 1;
    ShipOwnItem* idle = firstIdle();
    tap(idle->portrait());
    // Finds the cost by its number among all texts on screen and returns the font key, which
    // carries the colour.
    auto costKey = [cost] {
        for (const FontText* shown : all<FontText>()) {
            if (shown->getRawText() == std::to_string(cost)) return shown->getKey();
        }
        return std::string();
    };
    auto& start = dynamic_cast<gui::Widget&>(*expect(picture("training_xunhang.png")).node);
    EXPECT_EQ(costKey(), "red_2");
    EXPECT_FALSE(start.isEnabled());
    shot("short-coins");

    // Exactly the cost is enough. The coins are written behind the form's back, so the portrait is
    // tapped again before the panel is read.
    thePlayer().m_json["coin"] = cost;
    tap(idle->portrait());
    EXPECT_EQ(costKey(), "green_3");
    EXPECT_TRUE(start.isEnabled());
    EXPECT_TRUE(requests("shipTraining").empty());
}

TEST_F(TrainingShipJourney, TheHarboursTrainingYardOpensTheTrainingGround) {
    arrive(As::Veteran);
    swipe(-400);
    tap(picture("main_xunlian.png"));
    expect<TrainingForm>();
}

// Each block sets up one refusal and clears the one before it, so the order of the blocks matters:
// slots, gold for the mode, ship level, surplus experience, then the purchase of a slot.
TEST_F(TrainingShipJourney, ChecksComeInTheirOrder) {
    arrive(As::Veteran);
    open();
    ShipOwnItem* idle = firstIdle();
    tap(idle->portrait());

    // Used, available and highest slot counts are all equal, so there is neither a free slot nor
    // one to buy.
    dock().m_stMaxCount = dock().m_stUseCount;
    thePlayer().m_json["stMaxLimitCount"] = dock().m_stMaxCount;
    sail();
    expectMessage("sail15");

    // One free slot lets the start get past the slot check to the later ones.
    dock().m_stMaxCount = dock().m_stUseCount + 1;
    tap(ofClass<TrainingItem>().nth(2));  // "RZ2_2", of which the bag holds one
    tap(ofClass<TrainingItem>().nth(3));
    // With the item gone from the bag, tapping the mode again brings up the button that pays in
    // gold. One gold less than the price must be refused.
    thePlayer().m_kitbag->consumeGoodsItems("RZ2_3", 1);
    tap(ofClass<TrainingItem>().nth(3));
    expect(picture("training_jbxh.png"));
    thePlayer().m_json["money"] = tables().item()["RZ2_3"]["money"].asInt() - 1;
    tap(picture("training_jbxh.png"));
    expectMessage("training03");
    cancel();

    tap(ofClass<TrainingItem>().nth(0));
    Ship& ship = shipOf(idle);
    // A ship may reach half the player's level, rounded down. At player level 41 that is 20, so 21
    // is refused here and 20 passes below.
    ship.m_json["level"] = thePlayer().level() / 2 + 1;
    sail();
    expectMessage("sail07");

    ship.m_json["level"] = thePlayer().level() / 2;
    ship.m_json["exp"] = 0;
    // The ship's own bar is put far away while its experience equals the table's figure for the
    // capping level, so the question shows that the table sets the cap.
    ship.m_json["maxExp"] = 1000000;
    ship.m_json["exp"] =
        tables().shipUpgradeExp()[std::to_string(thePlayer().level() / 2)]["shipExp"].asInt();
    sail();
    expectMessage("sail14");
    cancel();
    EXPECT_TRUE(requests("shipTraining").empty());

    // The limit is raised by one so that a slot is on offer, and the gold is one short of its
    // price. The shortage is told only after the confirmation, and nothing is sent.
    thePlayer().m_json["money"] = dock().m_stNextMoney - 1;
    thePlayer().m_json["stMaxLimitCount"] = dock().m_stMaxCount + 1;
    tap(picture("all_jiahaoanniu.png"));
    expectMessage("sail01");
    confirm();
    expectMessage("sail03");
    cancel();
    EXPECT_TRUE(requests("addShipTrainingCount").empty());
}

TEST_F(TrainingShipJourney, GoldBringsAShipHomeAndTheSwitchLeadsToTheCrew) {
    arrive(As::Veteran);
    open();
    Ship& training = shipOf(cards().front());
    // Worked out from the remaining time before the tap, to be compared with the quote in the box
    // and later with the gold taken.
    const int price = ShipOwnItem::accelPrice(training.peekLeaveTime());
    tap(picture("training_jiasu.png"));
    const gui::GBEventMessageBoxArg box = expectMessage("sail08");
    EXPECT_NE(box.text.find(std::to_string(price)), std::string::npos);
    cancel();
    EXPECT_EQ(training.peekLeaveTime() > 0, true);

    // Kept so that the real amount can be put back after the refusal; the charge is measured
    // against it.
    const int gold = thePlayer().queryInt("money");
    thePlayer().m_json["money"] = price - 1;
    tap(picture("training_jiasu.png"));
    confirm();
    expectMessage("sail10");
    cancel();
    EXPECT_TRUE(requests("shipTrainingAccel").empty());
    thePlayer().m_json["money"] = gold;

    tap(picture("training_jiasu.png"));
    confirm();
    expectMessage("sail09");
    EXPECT_FALSE(training.m_isTraining);
    EXPECT_EQ(gold - thePlayer().queryInt("money"), price);
    expect(text("0/2"));

    tap(picture("training_xl.png"));
    expect<TrainingForm>();
    expectGone(ofClass<ShipTrainingForm>());
    // Leaving the form stamps the dock with the current time, from which the countdowns are caught
    // up at the next opening.
    EXPECT_NEAR(dock().m_trainingRefTime, engine::Clock::wallSeconds(), 1);
}

// At a minute left the card has counted down to 59 already, which would quote nothing.
TEST_F(TrainingShipJourney, GoldQuotesWhatTheServerChargesAsTheCardCounts) {
    arrive(As::Veteran);
    std::string sID;
    for (const auto& ship : dock().m_ships) {
        if (ship->m_isTraining) sID = ship->queryStr("sID");
    }
    ASSERT_FALSE(sID.empty());
    editRole(As::Veteran, [&](server::Command& command) {
        // Eighty seconds leave about twenty for quitting, logging in and opening before the card
        // comes down to a minute.
        server::Fleet(command).get(sID).trainingEnds = command.nowSeconds() + 80;
    });
    quit();
    arrive(As::Veteran);
    open();
    waitUntil(
        "the card shows a minute", [&] { return sees(text(formatTimeInSecond(60))); }, 60);
    const int gold = thePlayer().queryInt("money");
    tap(picture("training_jiasu.png"));
    const gui::GBEventMessageBoxArg box = expectMessage("sail08");
    EXPECT_NE(box.text.find("for 2 gold"), std::string::npos) << box.text;
    confirm();
    expectMessage("sail09");
    EXPECT_EQ(gold - thePlayer().queryInt("money"), 2);
}

TEST_F(TrainingShipJourney, ABoxLeftOpenPastTheEndSendsNothing) {
    arrive(As::Veteran);
    open();
    Ship& ship = shipOf(cards().front());
    // Remaining time and reference time belong together: the two seconds count from the moment set
    // on the next line.
    ship.setLeaveTime(2);
    dock().m_trainingRefTime = engine::Clock::wallSeconds();
    tap(picture("training_jiasu.png"));
    expectMessage("sail08");
    // The training ends under the open box, so the confirmation that follows has nothing left to
    // speed up.
    wait(3);
    EXPECT_FALSE(ship.m_isTraining);
    expect(text("0/2"));
    thePlayer().m_json["money"] = 0;
    confirm();
    EXPECT_TRUE(requests("shipTrainingAccel").empty());
    EXPECT_EQ(dock().m_stUseCount, 0);
}

TEST_F(TrainingShipJourney, ATrainingThatEndedWhileTheTrialsWereClosedEndsAtOnce) {
    arrive(As::Veteran);
    Ship* training = nullptr;
    for (const auto& ship : dock().m_ships) {
        if (ship->m_isTraining) training = ship.get();
    }
    ASSERT_TRUE(training);
    training->setLeaveTime(5);
    // Five seconds remained a hundred seconds ago, so the training is long over and opening the
    // form has to free its slot.
    dock().m_trainingRefTime = engine::Clock::wallSeconds() - 100;
    open();
    EXPECT_FALSE(training->m_isTraining);
    EXPECT_EQ(dock().m_stUseCount, 0);
    expect(text("0/2"));
    EXPECT_FALSE(sees(picture("training_jiasu.png")));
}

TEST_F(TrainingShipJourney, SevenShipsPageAndCountdownsResumeAfterAWhile) {
    editRole(As::Veteran, [](server::Command& command) {
        // Room for seven ships: the three the role has and the four built here.
        server::Ledger::lasting(command).number("shipMaxCount") = 7;
        server::Fleet fleet(command);
        for (const char* name : {"Gannet", "Heron", "Tern", "Kestrel"}) fleet.build(1, name);
    });
    arrive(As::Veteran);
    open();
    gui::PageView& pages = *all<gui::PageView>().front();
    EXPECT_EQ(pages.itemNum(), 7);
    dragBy(&pages, {-400, 0});
    wait(0.5);
    dragBy(&pages, {-400, 0});
    wait(0.5);
    // Pages count from 0, so two drags lead to the third page.
    EXPECT_EQ(pages.getCurPage(), 2);
    shot("seventh-ship");

    // The ship belongs to the dock and not to the form, so this reference outlives the closing
    // below.
    Ship& training = shipOf(cards().front());
    const int before = training.peekLeaveTime();
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<ShipTrainingForm>());
    skipTime(90);
    open();
    // The time spent with the form closed is taken off as well: 3600 seconds before would be about
    // 3510 now, give or take the seconds the test itself needs.
    EXPECT_NEAR(training.peekLeaveTime(), before - 90, 3);
}

}  // namespace
