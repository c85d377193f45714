/*
 * Drives the rob screen from the search for a piece's holders through the sea fight and the
 * boarding to the reward, and checks the paths on which a rob is refused. A test prepares the
 * veteran's role on the server, opens the screen, taps, and then compares what is shown with the
 * client's own player data and with the parameters of the last request. The role has to be edited
 * before the journey's set-up, which is why the fixture delays that set-up. Tests that need a won
 * fight pick the weakest holder, and counts to compare are read before the tap that changes them.
 */
#include "Classes/MessageString.h"
#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/form/TreasureCompleteForm.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleForm.h"
#include "Classes/gui/scene/playerinfo/PlayerInfoForm.h"
#include "Classes/gui/scene/treasure/PreyItem.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/TreasureItem.h"
#include "Classes/gui/scene/vip/PutVIPForm.h"
#include "server/model/Bag.h"
#include "server/model/Ledger.h"
#include "server/model/Treasures.h"
#include "server/model/Wallet.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

// Limit handed to the waits that must last through a whole fight, in place of the one that
// expect() uses by default.
constexpr double kLongestFight = 400;
constexpr Vec2 kOpenWater{60, 300};

// Holds back the base set-up until a test has prepared its role, and shares the steps for choosing
// a beatable holder, filling the bag and reading through a fight.
class TreasureJourney : public BlankScreenJourney {
protected:
    // Left empty because GoogleTest calls it before the test body, too early for a role edit.
    // openRobForm() runs the base set-up instead; a test that does not use it has to call
    // BlankScreenJourney::SetUp() itself, before it touches the screen.
    void SetUp() override {}

    void openRobForm(const std::string& pieceId, const std::function<void(server::Command&)>& change = {}) {
        // An omitted change is an empty std::function, which tests false, so the role stays as it
        // is. When there is one, it is applied before the set-up below, so that the journey begins
        // with it.
        if (change) editRole(As::Veteran, change);
        BlankScreenJourney::SetUp();
        ui().showRobForm(pieceId);
        expect<RobForm>();
        settle();
    }

    // Read from the client's player on each call, not from the server, so a changed value shows
    // that the client has taken the change in.
    static int robTimes() { return thePlayer().queryInt("robTimes"); }

    /// The card of the holder of the lowest level, whom the veteran beats.
    PreyItem* weakestCard() {
        // Stays null when there are no cards, so callers first wait for a PreyItem to appear.
        PreyItem* weakest = nullptr;
        int lowest = 1000;
        for (PreyItem* card : form<RobForm>().cards()) {
            const int level = treasures().getOtherRole(card->m_holderId)->queryInt("level");
            // The strict comparison keeps the first card on a tie: levels 12, 9, 9 give the second
            // card. The start value of 1000 means that only lower levels can be chosen.
            if (level < lowest) lowest = level, weakest = card;
        }
        return weakest;
    }

    static void fillBag(server::Command& command) {
        server::Bag bag(command);
        // The game does not count the cell of a compose reel.
        for (const server::Item& item : bag.items()) {
            if (item.resId() == "hc_js_2") bag.remove(item.pos);
        }
        // The free cells are counted after the reels are taken out, so the cells they leave are
        // filled as well.
        bag.add("jswq_01", bag.freeCells());
    }
    static TreasureList& treasures() { return thePlayer().currentTreasureList(); }

    // Reads the plates that come up during the fight until the target is seen. The target is
    // captured by reference, so it has to outlive this call, as a temporary argument does.
    void fightThrough(const drive::Target& target) {
        readPlatesUntil(
            "the end of the fight", [&target] { return sees(target); }, kLongestFight);
    }
};

TEST_F(TreasureJourney, TheHoldersOfAPieceAreFoundAndRobbedAtSea) {
    openRobForm("bw_3_1");
    EXPECT_EQ(lastRequest("findTreasure").params, (ParamMap{{"treasureID", "bw_3_1"}}));
    expect(ofClass<PreyItem>());
    const auto cards = form<RobForm>().cards();
    // One card stands for each role that the search returned.
    ASSERT_EQ(cards.size(), treasures().m_otherRoles.size());
    expect(text(std::to_string(robTimes())));
    shot("holders");

    // Taken before the tap, since the rob lowers the count by one.
    const int before = robTimes();
    const std::string holder = cards.front()->m_holderId;
    tap(picture("showroom_duobao.png"));
    // The tap above names no card, and this check shows that it reaches the first one's button.
    EXPECT_EQ(lastRequest("robTreasure").params, (ParamMap{{"holderID", holder}, {"treasureID", "bw_3_1"}}));
    form<SeaBattleForm>();
    EXPECT_EQ(robTimes(), before - 1);
    wait(0.6);  // the ships sail in
    shot("sea-battle");
}

// The plates tell how the fight at sea went and then the boarding, with the piece that it took, and each
// stays until the player has read it.
TEST_F(TreasureJourney, ARobWonTellsItsOutcomeAndTheLootUntilThePlayerTaps) {
    openRobForm("bw_3_1");
    expect(ofClass<PreyItem>());
    // The tap is narrowed to the weakest holder's card, because the plates expected below come
    // only after a won fight.
    tap(picture("showroom_duobao.png").within(weakestCard()));
    expect(ofClass("PVPWinForm"), kLongestFight);
    // A long wait without a tap: a plate that closed by itself would fail the next check.
    wait(20);
    expect(text(gui::getMessageStringID("ocean31")).within(ofClass("PVPWinForm")));
    shot("rob-won-at-sea");
    tap(kOpenWater);
    expect(ofClass("BattleForm"));
    fightThrough(ofClass("RobWinForm"));
    wait(20);
    // The name is looked up in the treasure table by set and piece, so the expected text follows
    // the table's data.
    const std::string piece = json::asString(tables().treasure(), "ocean_3", "extra", "bw_3_1", "name");
    expect(text(piece + " x1").within(ofClass("RobWinForm")));
    shot("rob-won-aboard");
    tap(kOpenWater);
    expectGone(ofClass("RobWinForm"));
    expect(ofClass<RobForm>());
}

// The show room's card of a piece opens the rob screen over one that is open already: the new one takes its
// place, and the rob's one reply brings one search and one battle.
TEST_F(TreasureJourney, ASecondRobScreenTakesThePlaceOfTheFirst) {
    openRobForm("bw_3_1");
    ui().showRobForm("bw_3_1");
    settle();
    EXPECT_EQ(all<RobForm>().size(), 1u);
    // Counted after both openings, so their own searches are left out and just the one that
    // follows the rob is measured. If the replaced screen still answered, there would be two.
    const std::size_t searches = requests("findTreasure").size();
    tap(picture("showroom_duobao.png"));
    form<SeaBattleForm>();
    EXPECT_EQ(requests("findTreasure").size(), searches + 1);
    EXPECT_EQ(all<SeaBattleForm>().size(), 1u);
}

// The reports' screen asks for holders' cards, robs and rob times too: the rob screen answers only what it
// asked for.
TEST_F(TreasureJourney, TheRobScreenAnswersOnlyWhatItAskedFor) {
    openRobForm("bw_3_1");
    const std::string holder = form<RobForm>().cards().front()->m_holderId;
    treasures().requestActorInfo(holder);  // as another screen does
    settle();
    EXPECT_FALSE(sees(ofClass<PlayerInfoForm>()));
    // Sent through the list and not by a tap on the screen, so the reply must open no battle here.
    treasures().sendRobTreasure("bw_3_1", holder);
    settle();
    EXPECT_FALSE(sees(ofClass<SeaBattleForm>()));
    // The one search is that of the opening; the rob sent from elsewhere has not started another.
    EXPECT_EQ(requests("findTreasure").size(), 1u);
    const std::size_t told = messages().size();
    thePlayer().buyRobTime(1);
    settle();
    EXPECT_EQ(messages().size(), told);  // no "showroom06" of its own
    // The number on the board still follows the purchase, although the screen announces nothing.
    expect(text(std::to_string(robTimes())).within(picture("all_smallcao.png")));
}

TEST_F(TreasureJourney, ASearchThatFindsNobodySaysSo) {
    BlankScreenJourney::SetUp();
    // Prepared before the screen opens, because the opening itself sends the search.
    answerNext("findTreasure", R"({"roleList": []})");
    ui().showRobForm("bw_3_1");
    expect(messageId("showroom08"));
    EXPECT_TRUE(form<RobForm>().cards().empty());
    settle();
    shot("nobody");
}

TEST_F(TreasureJourney, ThePiecesOfEverySetFillAPageEach) {
    openRobForm("bw_4_3");  // the third set held, of five pieces
    const auto buttons = form<gui::PageView>().itemsAs<TreasureItem>();
    // A page has seven slots whatever the size of its set, so slot s of page p is buttons[7 * p +
    // s]. Three sets would give 21 buttons.
    ASSERT_EQ(buttons.size(), 7u * treasures().m_treasures.size());
    // Pages count from 0, so 2 is the third set, the one that holds bw_4_3.
    EXPECT_EQ(form<gui::PageView>().getCurPage(), 2);
    EXPECT_FALSE(buttons[3]->clickTarget);  // the set of three pieces ends with empty slots
    shot("third-set");

    tap(picture("showroom_xiliedi.png"));
    // Index 14 is 7 * 2 + 0, the first slot of the third page: the tap lands on the page in view
    // and not on the first page's buttons.
    EXPECT_EQ(lastRequest("findTreasure").params.at("treasureID"), buttons[14]->treasureId());
}

TEST_F(TreasureJourney, RobTimesAreBoughtWhenNoneIsLeft) {
    // Sets today's count to none, so the tap on Rob leads to the offer to buy.
    openRobForm("bw_3_1", [](server::Command& command) { server::Ledger::today(command)["robTimes"] = 0; });
    tap(picture("showroom_duobao.png"));
    expectMessage("showroom07");
    confirm();
    EXPECT_EQ(lastRequest("robSupply").params, (ParamMap{{"count", "1"}}));
    expectMessage("showroom06");
    EXPECT_EQ(robTimes(), 1);
    // Confirming the purchase does not also send the rob that was tapped; the player has to tap
    // again.
    EXPECT_TRUE(requests("robTreasure").empty());

    tap(picture("all_jiahaoanniu.png").within(ofClass<RobForm>()));
    shot("buy");
    tap(picture("buy_yici.png"));
    EXPECT_EQ(lastRequest("robSupply").params, (ParamMap{{"count", "1"}}));
    // One rob time from the first purchase and one from this make 2.
    expect(text("2"));
}

TEST_F(TreasureJourney, WithoutGoldARobTimeIsNotBought) {
    openRobForm("bw_3_1", [](server::Command& command) {
        server::Ledger::today(command)["robTimes"] = 0;
        // Drains up to 1,073,741,824 gold, far above the 20 that one rob time costs.
        server::Wallet(command).drain(server::Currency::Gold, 1 << 30);
    });
    tap(picture("showroom_duobao.png"));
    expectMessage("showroom07");
    confirm();
    expectMessage("team18");
    tap(picture("all_chongzhi.png"));  // the box offers to recharge, and leads to the recharge list
    form<PutVIPForm>();
    // The purchase is refused before a request is sent.
    EXPECT_TRUE(requests("robSupply").empty());
}

TEST_F(TreasureJourney, AllTheRobTimesLeftTodayAreBoughtAtOnce) {
    openRobForm("bw_3_1", [](server::Command& command) {
        server::Ledger::today(command)["robTimes"] = 0;
        // With no purchases counted for today, the whole daily allowance is open.
        server::Ledger::today(command)["robSupTimes"] = 0;
    });
    const int left = treasures().canBuyRobTime();
    // With just one left, buying all of them would send the same count as buying one, and the test
    // would prove nothing.
    ASSERT_GT(left, 1);
    const int gold = thePlayer().queryInt("money");
    tap(picture("all_jiahaoanniu.png").within(ofClass<RobForm>()));
    tap(picture("buy_quanbu.png"));
    EXPECT_EQ(lastRequest("robSupply").params, (ParamMap{{"count", std::to_string(left)}}));
    expectMessage("showroom06");
    EXPECT_EQ(robTimes(), left);
    // One rob time costs 20 gold, so 5 of them would take 100.
    EXPECT_EQ(thePlayer().queryInt("money"), gold - 20 * left);
    expect(text(std::to_string(left)).within(picture("all_smallcao.png")));
    EXPECT_LE(treasures().canBuyRobTime(), 0);
    tap(picture("all_jiahaoanniu.png").within(ofClass<RobForm>()));
    // With the allowance used up, the plus button brings a message.
    expectMessage("showroom10");
}

TEST_F(TreasureJourney, ARobNeedsAFormationAndThenASailingShip) {
    openRobForm("bw_3_1");
    expect(ofClass<PreyItem>());
    // A copy of the seats, so that emptying the originals in the loop below leaves it intact for
    // the restore.
    std::vector<std::string> seats = thePlayer().m_battleArray->m_seats;
    for (std::string& seat : thePlayer().m_battleArray->m_seats)
        seat = thePlayer().m_battleArray->m_emptySeat;
    tap(picture("showroom_duobao.png"));
    expect(text("no formation !"));
    // Put back before the second tap, which otherwise would stop at the formation again and never
    // reach the check of the ship.
    thePlayer().m_battleArray->m_seats = seats;

    wait(3);  // for the tip to go
    // Takes the pointer aside and leaves null in the dock in one step; the ship is put back once
    // the message has been seen.
    Ship* ship = std::exchange(thePlayer().currentDock().m_usingShip, nullptr);
    tap(picture("showroom_duobao.png"));
    expect(text("no sailing ship!"));
    thePlayer().currentDock().m_usingShip = ship;
    // Neither refusal has sent a rob to the server.
    EXPECT_TRUE(requests("robTreasure").empty());
}

TEST_F(TreasureJourney, ARobThatCompletesASetEndsWithTheSetsReward) {
    openRobForm("bw_2_3");  // the veteran holds the other two pieces
    expect(ofClass<PreyItem>());
    tap(picture("showroom_duobao.png").within(weakestCard()));
    fightThrough(ofClass<TreasureCompleteForm>());
    wait(3);
    shot("set-complete");
    // The client's own list has the set marked complete by the time the reward shows.
    EXPECT_EQ(treasures().getTreasureFromList("ocean_2")->queryInt("complete"), 1);
}

TEST_F(TreasureJourney, ARobThatCompletesASetOfTheFarSeasNamesItsItem) {
    openRobForm("bw_21_3", [](server::Command& command) {
        // Two of the set's pieces are given beforehand, so the robbed third one completes it.
        server::Treasures(command).addPiece("ocean_21", "bw_21_1");
        server::Treasures(command).addPiece("ocean_21", "bw_21_2");
    });
    const int letters = thePlayer().m_kitbag->getGoodsItemCount("YQH_B");
    expect(ofClass<PreyItem>());
    tap(picture("showroom_duobao.png").within(weakestCard()));
    fightThrough(ofClass<TreasureCompleteForm>());
    expect(text("Hero's Letter").within(ofClass<TreasureCompleteForm>()));
    // Compared with the count from before the rob, as the veteran may hold some of this item
    // already.
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("YQH_B"), letters + 1);
    wait(3);
    shot("item-set-complete");
}

TEST_F(TreasureJourney, AFullBagAsksFirstAndRobsTheHolderChosenEvenAfterANewSearch) {
    openRobForm("bw_2_3", fillBag);
    expect(ofClass<PreyItem>());
    // Kept as a string because the new search below replaces the cards, and a pointer to the old
    // one would no longer be usable.
    const std::string holder = weakestCard()->m_holderId;
    tap(picture("showroom_duobao.png").within(weakestCard()));
    expectMessage("showroom11");
    form<RobForm>().sendFind();  // the cards are made anew under the box
    wait(1);
    confirm();
    // The rob goes to the holder chosen before the box opened, whatever cards lie under it now.
    EXPECT_EQ(lastRequest("robTreasure").params, (ParamMap{{"holderID", holder}, {"treasureID", "bw_2_3"}}));
}

TEST_F(TreasureJourney, APieceThatIsGoneIsNotFoughtFor) {
    openRobForm("bw_3_1");
    expect(ofClass<PreyItem>());
    const std::string holder = form<RobForm>().cards().front()->m_holderId;
    editRole(As::Veteran, [&](server::Command& command) {
        server::Command theirs = command.as(command.realm().role(holder));
        // Repeats until takePiece() reports that nothing was taken, since the holder may have
        // several of the same piece. The edit comes after the search, so the card on screen is out
        // of date.
        while (server::Treasures(theirs).takePiece("ocean_3", "bw_3_1")) {
        }
    });
    const int before = robTimes();
    tap(picture("showroom_duobao.png"));
    expectMessage("showroom09");
    // A rob that finds the piece gone costs no rob time.
    EXPECT_EQ(robTimes(), before);
    EXPECT_FALSE(sees(ofClass<SeaBattleForm>()));
    EXPECT_EQ(lastRequest("findTreasure").params, (ParamMap{{"treasureID", "bw_3_1"}}));
}

}  // namespace
