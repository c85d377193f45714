/*
 * Walks through the show room: paging through the sets, opening a piece's card, laying traps,
 * leaving for a rob or for the sea, and looking at a friend's collection. Two lists matter here,
 * the player's own and the one of the harbour in view; during a visit they differ, and robs and
 * traps must change the player's own. Tests reach the screen through the harbour, with any edit on
 * the server made before arriving. Expected values come from the client's lists, from the requests
 * sent and from what can be seen.
 */
#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/ShownHarbour.h"
#include "Classes/gui/scene/Home/FrendBtn.h"
#include "Classes/gui/scene/sailing/SeaForm.h"
#include "Classes/gui/scene/treasure/ImageBtn.h"
#include "Classes/gui/scene/treasure/PreyItem.h"
#include "Classes/gui/scene/treasure/RobForm.h"
#include "Classes/gui/scene/treasure/ShowRoomForm.h"
#include "Classes/gui/scene/treasure/TrapNumItm.h"
#include "Classes/gui/scene/treasure/TreasureInformationForm.h"
#include "Classes/gui/scene/treasure/TreasureItm.h"
#include "server/model/Treasures.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

// Brings a test into the player's own show room or a friend's harbour, and finds cells and set
// buttons by the ids they carry instead of by their pictures.
class ShowRoomJourney : public HomeJourney {
protected:
    void enter() {
        arrive(As::Veteran);
        tap(picture("main_chenlie.png"));
        form<ShowRoomForm>();
        settle();
    }

    /// The cell of a piece, by its id.
    static drive::Target cell(const std::string& pieceId) {
        // The id is captured by value, because the target is evaluated later, when the caller's
        // string may be gone. Nodes of other classes make the cast return null and do not match.
        return drive::where("the cell of " + pieceId, [pieceId](const drive::Sight& sight) {
            const auto* cell = dynamic_cast<const TreasureItm*>(sight.node);
            return cell && cell->treasureId() == pieceId;
        });
    }

    /// Arrives as the veteran and goes to the first friend's harbour.
    void visitFriend() {
        arrive(As::Veteran);
        tap(picture("main_hudong.png"));
        catchFriendBox();
        tap(ofClass<FrendBtn>().nth(0));
        catchFriendBox();
        // Compares addresses, not contents: the visit has begun once the list in view is another
        // object than the player's own.
        ASSERT_NE(&shownTreasureList(), thePlayer().m_treasureList.get());
    }

    // Copies the JSON of the sets into a new array, so the result is a snapshot that later changes
    // to the list do not touch.
    static Json::Value setsOf(const TreasureList& list) {
        Json::Value sets = Json::arrayValue;
        for (const auto& set : list.m_treasures) sets.append(set->m_json);
        return sets;
    }

    static drive::Target series(const std::string& setId) {
        return drive::where("the button of " + setId, [setId](const drive::Sight& sight) {
            // Matches the button by the set's id, as several buttons of this class stand in the
            // strip.
            const auto* button = dynamic_cast<const ImageBtn*>(sight.node);
            return button && button->listId() == setId;
        });
    }
};

TEST_F(ShowRoomJourney, TheSetsHeldArePagedThroughWithTheirPiecesAndRewards) {
    enter();
    EXPECT_EQ(form<ShowRoomForm>().seriesId(), "ocean_1");
    expect(text("Beachcomber's Hoard"));
    expect(textKey("item387"));  // completed already: a tenth of the silver
    expect(text("500"));
    // The number shown is that of the completed sets, taken from the client's list.
    expect(text(std::to_string(thePlayer().currentTreasureList().getCompleteCount())));
    shot("completed-set");

    tap(series("ocean_4"));
    expect(text("Frozen Orchestra"));
    expect(textKey("item386"));
    expect(text("80000"));
    for (const char* piece : {"bw_4_1", "bw_4_2", "bw_4_3", "bw_4_4", "bw_4_5"}) expect(cell(piece));
    shot("five-pieces");

    tap(series("ocean_2"));
    expect(text("Navigator's Kit"));
    // Coming from a set of five pieces to one of three, the cells left over must no longer be
    // seen.
    EXPECT_FALSE(sees(cell("bw_4_4")));
    EXPECT_FALSE(sees(cell("z")));
    shot("three-pieces");

    // The veteran lacks bw_2_3, so composing the set is answered with a message.
    tap(picture("showroom_hecheng.png"));
    expectMessageText(tr("item320"));
}

TEST_F(ShowRoomJourney, APieceShowsItsCardAndTakesTraps) {
    enter();
    tap(series("ocean_2"));
    tap(cell("bw_2_1"));
    form<TreasureInformationForm>();
    settle();
    expect(text("Brass Spyglass"));
    expect(text("It shows tomorrow's weather."));
    shot("details");

    const int traps = thePlayer().m_kitbag->getGoodsItemCount("XJ");
    tap(picture("showroom_xianjing.png"));
    expectMessage("showroom01");
    confirm();
    EXPECT_EQ(lastRequest("setTrap").params, (ParamMap{{"treasureID", "bw_2_1"}}));
    expectMessage("showroom02");
    // The piece starts with one trap, and the one laid here makes 2.
    EXPECT_EQ(thePlayer().currentTreasureList().getTreasure("bw_2_1")->getTrapCount("bw_2_1"), 2);
    expect(text("2").within(ofClass<TrapNumItm>()));
    // Laying a trap uses up one item from the kitbag.
    EXPECT_EQ(thePlayer().m_kitbag->getGoodsItemCount("XJ"), traps - 1);
    shot("trap-laid");

    // Traps bought in the shop while the details are open are laid at once.
    fireEvent(GBE_ITEM_PURCHASED, true);
    expectMessage("shop01");
    expectMessage("showroom02");
    // The second request was sent with no tap on the trap button; the purchase event alone caused
    // it.
    EXPECT_EQ(requests("setTrap").size(), 2u);
    expect(text("3").within(ofClass<TrapNumItm>()));

    tap(picture("all_guanbianniu.png").within(ofClass<TreasureInformationForm>()));
    expectGone(ofClass<TreasureInformationForm>());
    tap(cell("bw_2_3"));  // not found yet
    form<TreasureInformationForm>();
    settle();
    wait(3);  // for the tip to go
    expect(textKey("showroom1"));
    shot("unknown-piece");
    // From the card of a missing piece, Rob closes the card and searches for the holders of that
    // same piece.
    tap(picture("showroom_duobao.png"));
    form<RobForm>();
    expectGone(ofClass<TreasureInformationForm>());
    expect(ofClass<PreyItem>());
    EXPECT_EQ(lastRequest("findTreasure").params, (ParamMap{{"treasureID", "bw_2_3"}}));
}

TEST_F(ShowRoomJourney, DuringAVisitTheFriendsTreasuresAreShown) {
    visitFriend();
    // A reference to the friend's list, which the checks below use for the expected sets and
    // counts.
    const TreasureList& theirs = shownTreasureList();
    ASSERT_FALSE(theirs.m_treasures.empty());

    tap(picture("main_chenlie.png"));
    form<ShowRoomForm>();
    settle();
    // Opened during a visit, the room starts at the friend's first set.
    EXPECT_EQ(form<ShowRoomForm>().seriesId(), theirs.m_treasures.front()->queryStr("resID"));
    expect(text(std::to_string(theirs.getCompleteCount())).within(picture("all_smallcao.png")));
    // The strip has at least seven places: 3 sets still give 7 items, while 9 sets give 9.
    EXPECT_EQ(form<gui::ScrollView>().itemNum(), std::max(7, theirs.getCount()));
    // Stops at seven buttons, because those further along may lie outside the strip until it is
    // dragged.
    for (int i = 0; i < std::min(7, theirs.getCount()); ++i) {
        expect(series(theirs.m_treasures[i]->queryStr("resID")));
    }
    wait(4);  // for the box's tips to go
    shot("friends-treasures");
}

TEST_F(ShowRoomJourney, DuringAVisitRobsAndTrapsChangeThePlayersOwnTreasures) {
    visitFriend();
    TreasureList& own = *thePlayer().m_treasureList;
    const TreasureList& theirs = shownTreasureList();
    // Taken before the trap and the rob, to show at the end that the friend's sets are unchanged.
    const Json::Value shown = setsOf(theirs);

    // The veteran holds bw_2_1 with one trap; the server lays the trap on that piece.
    thePlayer().currentTreasureList().sendSetTrap("bw_2_1");
    // A request is on record before its reply comes, so both are awaited. Testing for an empty
    // list first keeps lastRequest() from being asked when there is none.
    waitUntil("the trap's reply",
              [this] { return !requests("setTrap").empty() && !lastRequest("setTrap").reply.isNull(); });
    EXPECT_EQ(own.getTreasure("bw_2_1")->getTrapCount("bw_2_1"), 2);

    ui().showTreasureInformationForm("bw_3_1");  // of a set that the veteran has none of
    form<TreasureInformationForm>();
    settle();
    tap(picture("showroom_duobao.png"));
    form<RobForm>();
    expect(ofClass<PreyItem>());
    // The holder of the lowest level is chosen, as the checks below need a won rob. The first one
    // is kept on a tie.
    PreyItem* weakest = nullptr;
    int lowest = 1000;
    for (PreyItem* card : form<RobForm>().cards()) {
        const int level = own.getOtherRole(card->m_holderId)->queryInt("level");
        if (level < lowest) lowest = level, weakest = card;
    }
    ASSERT_NE(weakest, nullptr);
    tap(picture("showroom_duobao.png").within(weakest));
    waitUntil("the rob's reply", [this] {
        return !requests("robTreasure").empty() && !lastRequest("robTreasure").reply.isNull();
    });
    ASSERT_EQ(lastRequest("robTreasure").reply["win"], 1);
    // The player had nothing of this set, so its entry exists only once the won piece has been
    // added. The assertion stops the test before the next line would use a null pointer.
    ASSERT_NE(own.getTreasure("bw_3_1"), nullptr);
    EXPECT_EQ(own.getTreasure("bw_3_1")->getCount("bw_3_1"), 1);
    // Everything gained went to the player's own list, and the friend's sets equal the snapshot.
    EXPECT_EQ(setsOf(theirs), shown);
}

TEST_F(ShowRoomJourney, OnTheFirstOpeningTheCellsStandByThePieceCount) {
    enter();  // on ocean_1, of three pieces, which stand in one row
    // Three cells in one row, 190 apart: 300, 490 and 680, at the same height.
    const Vec2 places[] = {{300, 220}, {490, 220}, {680, 220}};
    const char* pieces[] = {"bw_1_1", "bw_1_2", "bw_1_3"};
    for (int i = 0; i < 3; ++i) {
        // Adds the piece's id to a failure message, which otherwise would not tell which turn of
        // the loop failed.
        SCOPED_TRACE(pieces[i]);
        // A cast to a reference throws if the type is wrong, but cell() matches nothing except
        // TreasureItm nodes.
        const auto& piece = dynamic_cast<const TreasureItm&>(*expect(cell(pieces[i])).node);
        EXPECT_FLOAT_EQ(piece.getPositionX(), places[i].x);
        EXPECT_FLOAT_EQ(piece.getPositionY(), places[i].y);
    }
    EXPECT_FALSE(sees(cell("z")));
}

TEST_F(ShowRoomJourney, TheSetsOfTheFarSeasPromiseAnItem) {
    // The piece is given before arriving, so its set is among those that the room shows.
    editRole(As::Veteran,
             [](server::Command& command) { server::Treasures(command).addPiece("ocean_21", "bw_21_1"); });
    enter();
    tap(series("ocean_21"));
    expect(text("Witch's Cabinet"));
    expect(textKey("item393"));
    // This is the text beside the silver reward of ocean_4; a set that gives an item must not show
    // it.
    EXPECT_FALSE(sees(textKey("item386")));
    shot("item-set");
}

TEST_F(ShowRoomJourney, TheStripDragsOnceMoreSetsHaveCome) {
    enter();  // three sets: nothing to drag
    auto& strip = form<gui::ScrollView>();
    // With nothing to scroll, the strip takes no drag at all.
    EXPECT_FALSE(strip.moveReceiver);

    TreasureList& own = *thePlayer().m_treasureList;
    for (const char* setId : {"ocean_3", "ocean_5", "ocean_21", "ocean_22", "ocean_23"}) {
        // The sets go straight into the client's list without a server request, so the open form
        // has to be refreshed by hand below.
        own.updateTreasure(
            server::object({{"resID", setId}, {"complete", 0}, {"treasure", Json::objectValue}}));
    }
    form<ShowRoomForm>().refresh();
    EXPECT_TRUE(strip.moveReceiver);
    // Three sets held and five added make 8, one more than the strip's seven places, and so it can
    // be dragged.
    EXPECT_EQ(strip.itemNum(), 8);
    // Asked of the list and not taken from the ids above, so the test does not depend on where a
    // new set is inserted.
    const std::string last = own.m_treasures.back()->queryStr("resID");
    EXPECT_FALSE(sees(series(last)));
    // Drags by the fourth set's button, 300 to the left, which brings the last one into view.
    dragBy(series(own.m_treasures[3]->queryStr("resID")), {-300, 0});
    wait(1);
    expect(series(last));
    shot("strip-dragged");
}

TEST_F(ShowRoomJourney, OutToSeaSailsToWhereThePieceIsFound) {
    enter();
    tap(cell("bw_1_2"));
    form<TreasureInformationForm>();
    settle();
    tap(picture("showroom_chuhai.png"));
    expectGone(ofClass<TreasureInformationForm>());
    form<SeaForm>();  // the map of the seas, as no voyage is under way
    expectGone(ofClass<ShowRoomForm>());
    // Choosing where to sail is left to the map, so no voyage has started yet.
    EXPECT_TRUE(requests("startNavigation").empty());
}

TEST_F(ShowRoomJourney, OutToSeaResumesAVoyageUnderWay) {
    enter();
    // An ocean id in the sail is what marks a voyage as under way, and it is the one sent when the
    // voyage resumes.
    thePlayer().m_sail->m_oceanID = "haiyu03";
    // The reply is set before the tap that sends the request.
    answerNext("startNavigation", R"({"areaRec": {}})");
    tap(cell("bw_1_2"));
    form<TreasureInformationForm>();
    settle();
    tap(picture("showroom_chuhai.png"));
    expectGone(ofClass<TreasureInformationForm>());
    EXPECT_EQ(lastRequest("startNavigation").params, (ParamMap{{"oceanID", "haiyu03"}, {"compass", "0"}}));
}

TEST_F(ShowRoomJourney, TrapsAndRobbedPiecesAreStillThereAfterLoggingInAgain) {
    enter();
    tap(series("ocean_2"));
    tap(cell("bw_2_1"));
    form<TreasureInformationForm>();
    settle();
    tap(picture("showroom_xianjing.png"));
    confirm();
    expectMessage("showroom02");
    tap(picture("showroom_duobao.png"));
    form<RobForm>();
    expect(ofClass<PreyItem>());
    tap(picture("showroom_duobao.png"));
    // The values below are read only after the reply, as the rob may still change them until then.
    waitUntil("the rob's reply", [this] {
        return !requests("robTreasure").empty() && !lastRequest("robTreasure").reply.isNull();
    });
    const int robTimes = thePlayer().queryInt("robTimes");
    // The first holder may win or lose the fight, so the count is recorded and compared later
    // instead of being fixed in the test.
    const int pieces = thePlayer().currentTreasureList().getTreasure("bw_2_1")->getCount("bw_2_1");

    quit();
    arrive(As::Veteran);
    EXPECT_EQ(thePlayer().queryInt("robTimes"), robTimes);
    // Fetched again after the new login, so that the set comes from the newly loaded player and
    // not from the earlier session.
    const Treasure* set = thePlayer().currentTreasureList().getTreasure("bw_2_1");
    ASSERT_NE(set, nullptr);
    // One trap held at the start and one laid before quitting make 2.
    EXPECT_EQ(set->getTrapCount("bw_2_1"), 2);
    EXPECT_EQ(set->getCount("bw_2_1"), pieces);
}

}  // namespace
