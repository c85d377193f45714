// Journeys into and out of a voyage, and through what can go wrong on one.
#include <algorithm>
#include <functional>
#include <iomanip>
#include <set>
#include <span>
#include <sstream>

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/form/TreasureCompleteForm.h"
#include "Classes/gui/scene/sailing/SailSettleForm.h"
#include "Classes/gui/widget/FoodAndEnduWidget.h"
#include "Classes/gui/widget/ShipEnduBar.h"
#include "Classes/gui/widget/ShipFoodBar.h"
#include "engine/scene/SpriteFrame.h"
#include "protocol/SailCodes.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "tarsex/tarsex_gui/common/GxAlignment.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tests/journeys/sailing/SailingJourney.h"

namespace {

// A spot without a button, tapped to close boards that go away at a touch.
constexpr Vec2 kEmptyCorner{20, 320};

TEST_F(SailingJourney, ANearlyFullBagIsQuestionedBeforeSettingSail) {
    // The question comes below two free cells. The two cases that ask take one answer each, so
    // both refusing and accepting are covered.
    const struct {
        int freeCells;
        bool asked;
        bool sails;  ///< Also the player's answer, when asked.
    } kCases[] = {{2, false, true}, {1, true, false}, {0, true, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.freeCells << " free cells");
        editRole(As::Veteran, [&](server::Command& command) { leaveFreeCells(command, c.freeCells); });
        openMap();
        // The cells were counted by the server's bag and are checked here by the client's
        // warehouse; if the two disagreed, the case would test another number than it names.
        ASSERT_EQ(thePlayer().m_warehouse->getFreeCellCount(), c.freeCells);

        tapArea("Gull Bay");
        if (c.asked) {
            EXPECT_EQ(expectMessage("ocean28").type, MT_YESNO);
            shot("bag-nearly-full");
            c.sails ? confirm() : cancel();
        }
        settle();
        EXPECT_EQ(timesShown("ocean28"), c.asked ? 1 : 0);
        // The counts are those of this case alone, as a new login starts them afresh: the first
        // case ends with one request and the second still expects none.
        EXPECT_EQ(requests("startNavigation").size(), c.sails ? 1u : 0u);
        EXPECT_EQ(sees(ofClass<SailForm>()), c.sails);
        quit();
    }
}

TEST_F(SailingJourney, ACompassIsOfferedOnlyWhereItCanFindBuriedTreasure) {
    // Sets out from the named area and checks the offer both ways. The offers are compared with
    // the number before the tap, because several voyages share one login; an offer that was not
    // expected shows up as one too many.
    const auto setSailFrom = [this](const std::string& name, bool asked, bool useCompass) {
        SCOPED_TRACE(name);
        const std::ptrdiff_t offers = timesShown("ocean35");
        tapArea(name);
        if (asked) {
            expectMessage("ocean35");
            shot("compass-offered");
            useCompass ? confirm() : cancel();
        }
        form<SailForm>();
        settle();
        EXPECT_EQ(timesShown("ocean35"), offers + (asked ? 1 : 0));
        EXPECT_EQ(lastRequest("startNavigation").params.at("compass"), useCompass ? "1" : "0");
    };
    const auto goToTown = [this] {
        tap(picture("quest_huigang.png"));
        expect(ofClass("HomeForm"));
        reopenMap();
    };

    openMap();
    setSailFrom("Gull Bay", /*asked=*/false, false);
    goToTown();
    setSailFrom("Whirlpool Strait", /*asked=*/true, /*useCompass=*/false);
    // Declining uses up none of the three.
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("LP"), 3);
    // The treasure that raiders guard is charted.
    ASSERT_FALSE(area().m_treasurePoints.empty());
    goToTown();
    // The town button left the voyage in the strait open, so it is resumed here, and the offer is
    // not made a second time.
    setSailFrom("Whirlpool Strait", /*asked=*/false, false);
    quit();

    editRole(As::Veteran, [](server::Command& command) {
        server::Bag bag(command);
        // Takes the whole stack, so that the next login finds the veteran without a compass.
        if (const auto compasses = bag.find("LP")) bag.take(compasses->id(), compasses->count);
    });
    openMap();
    ASSERT_EQ(thePlayer().m_kitbag->getGoodsItemCount("LP"), 0);
    setSailFrom("Whirlpool Strait", /*asked=*/false, false);
}

TEST_F(SailingJourney, TheMapOpensFromHomeAndItsReturnButtonGoesBack) {
    login(As::Veteran);
    tap(picture("all_chuhai.png"));
    expect(ofClass("SeaForm"));
    tap(picture("quest_huicheng.png"));
    expect(ofClass("HomeForm"));
    EXPECT_FALSE(sees(ofClass("SeaForm")));
    // Looking at the map and going back must not set a voyage going.
    EXPECT_TRUE(requests("startNavigation").empty());
}

TEST_F(SailingJourney, TheTownButtonLeavesTheVoyageOpenAndTheHarbourResumesIt) {
    setSail({{"403", 4}});
    sailTo("403");
    awaitStop();
    wait(3);
    tap(picture("quest_huigang.png"));
    expect(ofClass("HomeForm"));
    shot("home-during-voyage");
    // Going to town is not the way home: that one sends "navigationBack" and ends the voyage,
    // while this leaves the ship at 403.
    EXPECT_TRUE(requests("navigationBack").empty());
    EXPECT_EQ(roleState()["voyage"]["nowPoint"], "403");

    const Dock& dock = thePlayer().currentDock();
    // Copied as numbers before the voyage is resumed, so that the bars are compared with the stock
    // from before and not with whatever the resumed voyage set.
    const int food = dock.food();
    const int endurance = dock.endurance();
    // With a voyage open this button leads straight to it; with none it opens the sea map, as in
    // the journey before.
    tap(picture("all_chuhai.png"));
    form<SailForm>();
    settle();
    shot("voyage-resumed");
    EXPECT_EQ(lastRequest("startNavigation").params.at("oceanID"), "haiyu01");
    EXPECT_EQ(ship().grid()->point()->m_id, "403");
    // Resuming lays no route: it holds just the cell where the ship stands, while the points
    // already sailed, with the starting cell 401, stay marked as passed.
    EXPECT_EQ(route(), std::vector<std::string>{"403"});
    for (const char* passed : {"401", "402", "403"}) EXPECT_TRUE(area().getPoint(passed)->m_passed) << passed;
    EXPECT_FALSE(area().getPoint("404")->m_passed);
    EXPECT_EQ(expect<ShipFoodBar>().getValue(), food);
    EXPECT_EQ(expect<ShipEnduBar>().getValue(), endurance);

    sailTo("405");
    awaitStop();
    EXPECT_EQ(roleState()["voyage"]["nowPoint"], "405");
    EXPECT_EQ(ship().grid()->point()->m_id, "405");
}

TEST_F(SailingJourney, ACrateForAFullBagGoesOverboardAndTheVoyageWaits) {
    editRole(As::Veteran, [](server::Command& command) {
        // Crates hold what the ocean yields, which a stack in the bag would take in.
        const Json::Value& goods = command.tables().record("ocean_picture", "haiyu01")["goods"];
        server::Bag bag(command);
        for (const server::Item& item : bag.items()) {
            if (server::contains(goods, item.resId())) bag.remove(item.pos);
        }
        // Must come after the removals, since each of them frees a cell; filling the bag first
        // would leave room for the crate.
        leaveFreeCells(command, 0);
    });
    // setSail() will not do here, as the full bag raises a question between the tap on the area
    // and the voyage.
    charter({{"402", 15}});
    openMap();
    tapArea("Gull Bay");
    expectMessage("ocean28");
    confirm();
    form<SailForm>();
    settle();

    sailTo("403");
    expectMessageText(tr("item390"), 30);
    wait(0.5);
    shot("crate-overboard");
    // Time enough for a voyage that did not wait to send its second step; the count must still be
    // one until the message is confirmed.
    wait(3);
    EXPECT_EQ(requests("navigation").size(), 1u);
    // A crate that went overboard is not loot, so the log must not list it.
    EXPECT_TRUE(voyage().m_sailItems.empty());

    confirm();
    awaitStop();
    EXPECT_EQ(requests("navigation").size(), 2u);
    EXPECT_EQ(ship().grid()->point()->m_id, "403");
}

TEST_F(SailingJourney, AFightLostAtSeaCostsSilverAndTheVoyageGoesOnToItsEnd) {
    editRole(As::Veteran, [](server::Command& command) {
        // Opens Crown Deep, which is locked for the veteran otherwise.
        server::Ledger::lasting(command)["bestOcean"].append("haiyu05");
        // A bare ship, which no ghost ship lets pass.
        server::Ship ship = *server::Fleet(command).inUse();
        ship.level = 1;
        for (const char* part : {"mounts", "cabins"}) command.state()["ships"][ship.id()].removeMember(part);
    });
    charter({{"007", 7}}, 150, "haiyu05");
    // Puts the ship one step before the fight at 007, so that the route to the end at 010 takes
    // four steps: 007, 008, 009 and 010.
    editRole(As::Veteran, [](server::Command& command) { server::Voyage(command).moveTo("006"); });
    openMap();
    tapArea("Crown Deep");
    expectMessage("ocean35");
    cancel();
    form<SailForm>();
    settle();

    drag({placeOf("007"), placeOf("008"), placeOf("009"), placeOf("010")});
    turnHelm();
    expect(ofClass("OctopusLoseForm"), 200);
    wait(0.5);
    shot("fight-lost");
    // Kept as a copy, because lastRequest() will give the reply of a later step once the voyage
    // goes on.
    const Json::Value fight = lastRequest("navigation").reply;
    EXPECT_EQ(fight["win"], 2);
    tap(kEmptyCorner);
    // The board tells only that the fight was lost: the step's experience and the silver lost rise over the
    // ship.
    ASSERT_GT(fight["earnExp"].asInt(), 0);
    ASSERT_GT(fight["fightCoin"].asInt(), 0);
    expect(text("+" + fight["earnExp"].asString()).within(picture("all_EXP.png")));
    expect(text("-" + fight["fightCoin"].asString()).within(picture("all_xiaoyinbi.png")), 3);

    expect(picture("quest_jieshu.png"), 60);
    settle();
    shot("settlement-after-loss");
    // All four steps were sent, so the lost fight at the first of them did not end the voyage.
    EXPECT_EQ(requests("navigation").size(), 4u);
    EXPECT_EQ(voyage().m_loseCoin, fight["fightCoin"].asInt());
    const std::string loss = gui::getMessageString(tr("sea25"), tag1(voyage().m_loseCoin));
    EXPECT_TRUE(sees(text(loss).within(ofClass<SailSettleForm>())));
}

// The log's experience and silver on the way home add up from what the steps showed: a step that no fight's
// board follows shows its experience over the ship, and a purse says how much silver it held.
TEST_F(SailingJourney, EachStepShowsTheExperienceAndSilverThatTheVoyageCounts) {
    setSail({{"402", 4}, {"403", 1}});
    const int silverBefore = thePlayer().queryInt("coin");
    sailTo("402");
    // The reply decides the amounts, so the texts to look for can be put together only after the
    // step has been sent.
    waitUntil("the purse's step", [this] { return !requests("navigation").empty(); });
    const Json::Value purse = lastRequest("navigation").reply;
    ASSERT_EQ(purse["evtID"], 4);
    ASSERT_GT(purse["value"].asInt(), 0);
    expectMessageText("A drifting purse! Silver +" + purse["value"].asString() + ".");
    EXPECT_EQ(thePlayer().queryInt("coin"), silverBefore + purse["value"].asInt());
    // The figure stands clear of its label, beside it.
    const engine::Rect gained =
        expect(text("+" + purse["earnExp"].asString()).within(picture("all_EXP.png"))).box;
    EXPECT_GE(gained.minX() - expect(picture("all_EXP.png")).box.maxX(), 4 * windowFitScale());
    wait(1.3);
    shot("purse");
    awaitStop();

    sailTo("403");
    // The purse's step is still in the list, so the second request is the calm one.
    waitUntil("the calm step", [this] { return requests("navigation").size() == 2; });
    const Json::Value calm = lastRequest("navigation").reply;
    ASSERT_GT(calm["earnExp"].asInt(), 0);
    expect(text("+" + calm["earnExp"].asString()).within(picture("all_EXP.png")));
    awaitStop();
    // The log must equal the sum of the figures shown: 12 for the purse's step and 8 for the calm
    // one would make 20.
    EXPECT_EQ(voyage().m_earnExp, purse["earnExp"].asInt() + calm["earnExp"].asInt());
}

// The figures that one step raises over the ship start one after the other from the same cell, and each
// stands clear of the others for as long as any of them shows: the food and the hull that the step cost and
// then its experience, a second after the costs; and, where a fight's board left them out, the step's
// experience and a second later its silver.
TEST_F(SailingJourney, TheFiguresOfAStepRiseClearOfEachOther) {
    setSail({});
    SailShip& marker = ship();
    engine::Node& panel = *marker.getParent();
    // Each step is kept as a function and not raised at once, because the loop has to note the
    // panel's children before the figures join them. The last argument of tipAnima() is the delay
    // in seconds.
    const struct {
        const char* what;
        std::function<void()> raise;
        std::size_t figures;
    } kSteps[] = {
        {"a step's costs and experience",
         [&] {
             // This call raises two figures, one for the food and one for the hull; with the
             // experience that makes three.
             marker.getValueAnima(5, 5);
             marker.tipAnima(2, "all_EXP.png", 1);
         },
         3},
        {"a fight's experience and silver",
         [&] {
             marker.tipAnima(12, "all_EXP.png", 0);
             marker.tipAnima(-40, "all_xiaoyinbi.png", 1);
         },
         2},
    };
    // A figure's icon with the number beside it, in the panel's points.
    const auto boxOf = [](const engine::Node& figure) {
        // The figure's box is already in the panel's points, but its child's is in the figure's
        // and has to be carried over. An icon from 0 to 20 with a number from 24 to 50 gives a box
        // that starts at 0 and is 50 wide.
        engine::Rect box = figure.boundingBox();
        for (const engine::Node* child : figure.getChildren()) {
            if (!dynamic_cast<const FontText*>(child)) continue;
            const engine::Rect text = figure.nodeToParentTransform().apply(child->boundingBox());
            const float left = std::min(box.minX(), text.minX()), bottom = std::min(box.minY(), text.minY());
            box = {left, bottom, std::max(box.maxX(), text.maxX()) - left,
                   std::max(box.maxY(), text.maxY()) - bottom};
        }
        return box;
    };
    const auto textOf = [](const engine::Node& figure) {
        for (const engine::Node* child : figure.getChildren()) {
            if (const auto* text = dynamic_cast<const FontText*>(child)) return text->shownText();
        }
        return std::string();
    };
    const auto describe = [](const engine::Rect& box) {
        return (std::ostringstream() << "(" << box.minX() << ", " << box.minY() << ") to (" << box.maxX()
                                     << ", " << box.maxY() << ")")
            .str();
    };

    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.what);
        // The panel has other children too, so the figures are told by being new to it after the
        // step is raised.
        std::set<const engine::Node*> before;
        for (const engine::Node* child : panel.getChildren()) before.insert(child);
        step.raise();
        // A watch gives null once its node is gone, which is how the loop below learns that a
        // figure has ended; a plain pointer would be left dangling.
        std::vector<engine::Watch<engine::Node>> figures;
        std::vector<std::string> names;
        for (engine::Node* child : panel.getChildren()) {
            if (before.contains(child)) continue;
            figures.emplace_back(child);
            // Read now, since the names are still needed for messages after the figures themselves
            // are gone.
            names.push_back(textOf(*child));
        }
        ASSERT_EQ(figures.size(), step.figures);

        std::vector<int> framesShown(figures.size());
        std::set<std::pair<std::size_t, std::size_t>> overlapping;
        for (int frame = 1; std::ranges::any_of(figures, [](const auto& figure) { return figure.get(); });
             ++frame) {
            // Frames are counted at 60 a second, so this ends the loop at frame 600 if a figure
            // never leaves.
            ASSERT_LT(frame, 10 * 60) << "the figures are still there after 10 s";
            // The loop's variable hides the fixture's step(), which plays one frame, hence the
            // "this".
            this->step();
            std::vector<std::pair<std::size_t, engine::Rect>> shown;
            for (std::size_t i = 0; i < figures.size(); ++i) {
                const engine::Node* figure = figures[i].get();
                // A figure waiting for its turn is already in the panel at the common starting
                // cell. Counted while unseen, it would seem to lie on the one before it.
                if (!figure || !figure->isVisible() || figure->getOpacity() == 0) continue;
                ++framesShown[i];
                shown.emplace_back(i, boxOf(*figure));
            }
            for (std::size_t a = 0; a < shown.size(); ++a) {
                for (std::size_t b = a + 1; b < shown.size(); ++b) {
                    const auto& [first, firstBox] = shown[a];
                    const auto& [second, secondBox] = shown[b];
                    const engine::Rect common = firstBox.intersection(secondBox);
                    // The pair is noted only when the boxes do meet, and a pair already noted is
                    // passed over, so an overlap that lasts many frames is reported once, at its
                    // first frame.
                    if (common.size.empty() || !overlapping.emplace(first, second).second) continue;
                    ADD_FAILURE() << "at " << std::fixed << std::setprecision(2) << frame / 60.0 << " s \""
                                  << names[second] << "\" at " << describe(secondBox) << " lies on \""
                                  << names[first] << "\" at " << describe(firstBox)
                                  << ", which shows at opacity " << +figures[first]->getOpacity();
                }
            }
        }
        // Each has shown for its rise and its fade.
        for (std::size_t i = 0; i < figures.size(); ++i) EXPECT_GT(framesShown[i], 90) << names[i];
    }
}

// The bars tell a step as its figures and its line do, one after the other: the food and the hull fall by the
// passage as its figures rise over the ship, and then change by what the event's line tells, a repair that
// raises the hull or rats that eat the food.
struct StockEvent {
    // The code charted at 402, which the step's reply must give back as its evtID.
    int event;
    const char* line;  ///< what the line reads before its figure
    // Chooses the bar that is watched and the cost that belongs to it: the hull's when true, the
    // food's when false.
    bool onHull;
};

// Runs the sailing fixture once for each row of the suite below.
class StockEventJourney : public SailingJourney, public testing::WithParamInterface<StockEvent> {};

TEST_P(StockEventJourney, TheBarsChangeByThePassageAndThenByWhatTheLineTells) {
    const StockEvent& row = GetParam();
    // Stocks of 100 lie below the 150 of other voyages, so a repair has room to raise the hull.
    setSail({{"402", row.event}}, 100);
    const auto& bar = dynamic_cast<const gui::ProgressBar&>(
        *(row.onHull ? expect(ofClass<ShipEnduBar>()) : expect(ofClass<ShipFoodBar>())).node);
    std::vector<int> shown{bar.getValue()};
    // Notes a value only when it differs from the last, so the list becomes the sequence of values
    // that the bar went through, however many frames each stood.
    watchFrames([&] {
        if (bar.getValue() != shown.back()) shown.push_back(bar.getValue());
    });
    sailTo("402");
    waitUntil("the step", [this] { return !requests("navigation").empty(); });
    const Json::Value step = lastRequest("navigation").reply;
    ASSERT_EQ(step["evtID"], row.event);
    const int change = step["value"].asInt();
    ASSERT_GT(change, 0);
    const std::string name = step["meetName"].asString();
    const std::string line = std::string(row.line) + std::to_string(change) + ".";
    // A repair's line begins with the helper's name, which the reply gives; the rats have none,
    // and their line stands alone.
    expectMessageText(name.empty() ? line : name + line);
    // The line has come with the bar's last change.
    const int spent = step[row.onHull ? "spendEndu" : "spendFood"].asInt();
    const int start = shown.front();
    // With 100 at the start, 5 spent and a change of 8, rats leave 100 - 5 - 8 = 87 and a repair
    // 100 - 5 + 8 = 103.
    const int end = row.event == SAIL_EVENT_RATS ? start - spent - change : start - spent + change;
    EXPECT_EQ(shown.back(), end);
    awaitStop();
    // The watcher refers to locals of this test and must be taken off before they go.
    watchFrames({});
    // Exactly three values: a bar that took both changes at once would show two, and one that
    // changed again later would show more.
    EXPECT_EQ(shown, (std::vector<int>{start, start - spent, end}));
}

// The bar alone names a case, which is enough for two rows; a third would repeat a name, and the
// names within a suite must differ.
INSTANTIATE_TEST_SUITE_P(, StockEventJourney,
                         testing::Values(StockEvent{SAIL_EVENT_MEETING_REPAIR, " helps with repairs. Hull +",
                                                    true},
                                         StockEvent{SAIL_EVENT_RATS, "Rats in the hold! Food -", false}),
                         [](const auto& info) { return info.param.onHull ? "Repair" : "Rats"; });

// Between two parts of the voyage log that must read apart, in the design's points: twice the space between
// two words of a label, so that two labels do not read as one line.
constexpr float kLeastGap = 16;

TEST_F(SailingJourney, TheVoyageLogGivesALongNameAndEveryLootItsOwnRoom) {
    setSail({});
    Json::Value role;
    role["rName"] = "WWWWWWWWWWWWWWWWWW";  // as long as a name may be, of the widest letters
    // Changes the client's player alone, as the log is drawn from what the client holds.
    thePlayer().mergeValue(role);
    voyage().m_earnExp = 30;
    // The log tells the silver gained since the start, so a start of 117 less than the present
    // purse gives a gain of 117.
    voyage().m_startCoin = thePlayer().queryInt("coin") - 117;
    // The longest names of the items, as the four loot entries that the log shows at once.
    std::vector<const Json::Value*> items;
    for (const Json::Value& item : tables().item()) items.push_back(&item);
    // Sorts by the length of the name, longest first, so the first four are the hardest to fit
    // side by side.
    std::ranges::sort(items, std::greater{},
                      [](const Json::Value* item) { return (*item)["name"].asString().size(); });
    for (const Json::Value* item : std::span(items).first(4))
        voyage().m_sailItems.push_back(std::make_unique<SailItem>(SailItem{*item, 10}));
    // Opened directly, since the values set above stand in for a voyage that was sailed.
    ui().showSailSettleForm();
    settle();
    shot("settlement-long-names");

    const float gap = kLeastGap * windowFitScale();
    const std::vector<drive::Sight> labels = ofClass<FontText>().within(ofClass("SailGetItem")).find();
    ASSERT_EQ(labels.size(), 4u);
    // Compares each label with its left neighbour: the gap is measured from the end of one to the
    // start of the next, so an overlap gives a negative distance and fails too.
    for (std::size_t i = 1; i < labels.size(); ++i)
        EXPECT_GE(labels[i].box.minX(), labels[i - 1].box.maxX() + gap)
            << labels[i - 1].text << ", " << labels[i].text;

    const drive::Sight captain = expect(text("WWWWWWWWWWWWWWWWWW").within(ofClass<SailSettleForm>()));
    const drive::Sight exp = expect(text("+30").within(ofClass<SailSettleForm>()));
    const drive::Sight coin = expect(picture("all_xiaoyinbi.png").within(ofClass<SailSettleForm>()));
    const engine::Rect frame = captain.node->getParent()->worldBox();
    EXPECT_GE(captain.box.minX(), frame.minX());
    // From left to right the line holds the name, the experience with its icon, and then the
    // silver's icon; a name that is too wide would run into the first icon.
    EXPECT_LE(captain.box.maxX() + gap,
              expect(picture("all_EXP.png").within(ofClass<SailSettleForm>())).box.minX());
    EXPECT_LE(exp.box.maxX() + gap, coin.box.minX());
}

TEST_F(SailingJourney, AStepWhoseRequestFailsIsRetriedAndSailedOnce) {
    setSail({});
    // The two faults must come to the same end. The second case sails on from 404, where the first
    // one stopped.
    const struct {
        Fault fault;
        std::vector<std::string> legs;
    } kCases[] = {{Fault::LoseReply, {"402", "403", "404"}}, {Fault::Drop, {"405", "406", "407"}}};
    int steps = 0;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(c.fault));
        const std::size_t sent = requests("navigation").size();
        tap(placeOf(c.legs.back()));
        ASSERT_EQ(route().size(), c.legs.size() + 1);
        // The first entry carries no fault and lets the first step through, so that the fault of
        // the second entry meets the step after it.
        tamper({.command = "navigation"});
        tamper({.command = "navigation", .fault = c.fault});
        turnHelm();

        const gui::GBEventMessageBoxArg retry = expectMessage("internet01", 30);
        EXPECT_EQ(retry.type, MT_YESNO);
        shot("step-failed");
        // The ship waits on the last cell that was confirmed and does not run ahead of the failed
        // step.
        EXPECT_EQ(ship().grid()->point()->m_id, c.legs[0]);
        confirm();
        awaitStop();
        steps += static_cast<int>(c.legs.size());

        std::vector<drive::Request> legs = requests("navigation");
        // Drops the requests of the case before, so that index 0 is this route's first step, 1 the
        // failed one and 2 its retry.
        legs.erase(legs.begin(), legs.begin() + static_cast<std::ptrdiff_t>(sent));
        ASSERT_EQ(legs.size(), c.legs.size() + 1);
        // The retry repeats the failed request to the letter and does not ask for a further step.
        EXPECT_EQ(legs[2].url, legs[1].url);
        EXPECT_EQ(legs[2].params.at("point"), c.legs[1]);
        EXPECT_EQ(roleState()["voyage"]["nowPoint"], c.legs.back());
        EXPECT_EQ(ship().grid()->point()->m_id, c.legs.back());
        EXPECT_EQ(route(), std::vector<std::string>{c.legs.back()});
        // Food and hull start at 150 each and a step costs 10 of the two together: 270 are left
        // after three steps and 240 after six. A retry charged as a step of its own would leave
        // 260 in the first case.
        EXPECT_EQ(thePlayer().currentDock().food() + thePlayer().currentDock().endurance(), 300 - 10 * steps);
    }
}

TEST_F(SailingJourney, ACompletedTreasureSetStartsNoSecondStep) {
    // Reopens the set and lays these pieces in it, so that the find at 402 is what completes it.
    editRole(As::Veteran, [](server::Command& command) {
        for (Json::Value& set : server::Ledger::lasting(command)["treasureSet"]) {
            if (set["resID"] != "ocean_1") continue;
            set["complete"] = 0;
            for (const char* piece : {"bw_1_1", "bw_1_2", "bw_1_3"}) {
                set["treasure"][piece] = server::object({{"resID", piece}, {"count", 1}, {"trap", 0}});
            }
        }
    });
    setSail({{"402", 11}});
    sailTo("404");
    expect<TreasureCompleteForm>(30);
    // Two taps land on the board. After this one the voyage sails on to 403; the one below comes
    // while the ship stands there and must not set a further step going.
    tap(kEmptyCorner);

    waitUntil("the ship reaches the next cell",
              [this] { return route().front() == "403" && !ship().isMoving(); });
    shot("treasure-set-complete");
    const std::size_t sent = requests("navigation").size();
    tap(kEmptyCorner);
    expectGone(ofClass<TreasureCompleteForm>());
    EXPECT_EQ(requests("navigation").size(), sent);

    awaitStop();
    // One request each for 402, 403 and 404; a second step started by the board would add to them.
    EXPECT_EQ(requests("navigation").size(), 3u);
    EXPECT_EQ(ship().grid()->point()->m_id, "404");
}

TEST_F(SailingJourney, AShipWhosePictureIsMissingShowsAPlainBrig) {
    BlankScreenJourney::SetUp();
    auto* panel = add<FoodAndEnduWidget>(m_ground, at(200, 556), thePlayer().m_dock->m_usingShip);
    // Announced before the picture is set, because the missing file is reported during that call.
    expectProblem("nowhere.png");
    panel->setAvatar("nowhere.png");
    EXPECT_TRUE(sees(picture("all_error.png").within(panel)));

    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // The pointer owns a share of the frame, which keeps it alive while it is out of the cache.
    const engine::Ptr<engine::SpriteFrame> error = frames.find("all_error.png");
    frames.remove("all_error.png");
    panel->setAvatar("nowhere.png");
    // The cache is shared by the whole program, so the frame goes back before the check, and later
    // journeys find it whatever the check says.
    frames.add("all_error.png", error.get());
    EXPECT_TRUE(sees(picture("ship_pingheng.png").within(panel)));
}

}  // namespace
