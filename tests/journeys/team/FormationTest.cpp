/*
 * Drags cards and seated teammates about the formation form and checks what the form shows against
 * what the player has stored. The two differ while the form is open: idOn() reads the form and
 * stored() the player's own formation, which follows when the form is left. A changed formation is
 * sent to the server then, and an unchanged one is not. Seats and cards are hit by position, so
 * the tests depend on the form's layout.
 */
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/teamlist/Formation/FormationAdvItem.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/scene/teamlist/Formation/FormationSeatItem.h"
#include "Classes/gui/scene/teamlist/TeamForm.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

constexpr Vec2 kOffTheSeats{200, 40};

class FormationJourney : public BlankScreenJourney {
protected:
    // Replaces the inherited set-up with nothing, because the tests log in as different players,
    // which open() does.
    void SetUp() override {}

    void open(As who) {
        login(who);
        AlertDialogManager::instance()->clear();
        pushScreen();
        ui().showFormationForm();
        settle();
    }

    static std::vector<std::string>& stored() { return thePlayer().m_battleArray->m_seats; }
    // The first seat that is taken, or free, where "-1" marks a free one. If none fits, the result
    // is the number of seats, which is no valid index.
    static int firstSeat(bool taken) {
        const auto fits = [taken](const std::string& id) { return (id != "-1") == taken; };
        return static_cast<int>(std::ranges::find_if(stored(), fits) - stored().begin());
    }
    // Seats count down a column of three, and the columns go from right to left: seat 4 lies at
    // 819 - 170 = 649 and 472 - 179 = 293.
    static Vec2 seat(int no) { return {819.0f - 170 * (no / 3), 472.0f - 179 * (no % 3)}; }
    // Cards lie two to a row, from the left: card 3 is at 127 + 143 = 270 and 438 - 119 = 319.
    static Vec2 card(int index) { return {127.0f + 143 * (index % 2), 438.0f - 119 * (index / 2)}; }
    std::string idOn(int no) { return form<FormationForm>().onHitSeat(seat(no))->m_itemId; }

    void leave() {
        tap(picture("all_guanbianniu.png"));
        expectGone(ofClass<FormationForm>());
    }
};

TEST_F(FormationJourney, CardsReplaceSeatsSwapAndTheResultIsKept) {
    open(As::Veteran);
    expect(textKey("team9"));
    shot("full");
    const int taken = firstSeat(true);
    const int free = firstSeat(false);
    const std::string first = stored()[taken];

    drag({card(0), seat(free)});
    expectMessage("team36");
    drag({seat(taken), seat(free)});
    EXPECT_EQ(idOn(free), first);
    EXPECT_EQ(idOn(taken), "-1");

    // The same drag as the refused one, but the seat is now taken: the newcomer replaces a
    // teammate, so the number of fighters stays the same.
    drag({card(0), seat(free)});
    const std::string newcomer = idOn(free);
    EXPECT_FALSE(thePlayer().m_battleArray->isInFormation(newcomer));
    EXPECT_FALSE(form<FormationForm>().isInFormation(first));
    EXPECT_TRUE(requests("setFormation").empty());

    leave();
    EXPECT_EQ(requests("setFormation").size(), 1u);
    quit();
    login(As::Veteran);
    EXPECT_EQ(stored()[free], newcomer);
    EXPECT_EQ(stored()[taken], "-1");
}

// A full deck keeps the tiles of its empty places, faded: they take no newcomer, and a seated teammate may
// still move to one.
TEST_F(FormationJourney, AFullDeckKeepsItsEmptyPlaces) {
    open(As::Veteran);
    expect(textKey("team9"));
    // From here on `open` is this count and hides the fixture's method of that name.
    std::size_t open = 0;
    std::size_t shut = 0;
    for (const FormationSeatItem* place : all<FormationSeatItem>()) {
        open += !place->isLocked();
        shut += place->isShut();
    }
    EXPECT_GT(shut, 0u);
    EXPECT_EQ(picture("team_jihuozhenxing.png").within(ofClass<FormationForm>()).find().size(), open);
}

TEST_F(FormationJourney, TheLastFighterStaysAndLockedSeatsTakeNobody) {
    open(As::Beginner);
    shot("beginner");
    for (const int no : {1, 7}) {
        // Seats 1 and 7 are emptied first, which leaves the fighter on seat 4 as the last one,
        // whom the form refuses to give up.
        if (idOn(no) != "-1") drag({seat(no), kOffTheSeats});
    }
    drag({seat(4), kOffTheSeats});
    expectMessage("team27");
    drag({card(0), seat(0)});
    drag({seat(4), seat(0)});
    EXPECT_EQ(idOn(0), "-1");
    expect(textKey("team8"));
    shot("free-place");

    drag({card(0), seat(7)});
    expect(textKey("team7"));
    tap(picture("all_duiwuguanli.png"));
    wait(1);
    EXPECT_FALSE(sees(ofClass<TeamForm>())) << "the team list is not open to a beginner";
}

TEST_F(FormationJourney, ATapShowsTheCardInsideTheWindowAndChangesNothing) {
    open(As::Veteran);
    const int taken = firstSeat(true);
    // A press that strays by 4 each way still counts as a tap, so the card opens and the teammate
    // stays seated.
    drag({seat(taken), seat(taken) + Vec2{4, -4}});
    const Rect box = expect<FormationAdvItem>().boundingBoxToScene();
    EXPECT_LE(box.maxX(), winSize().width);
    EXPECT_GE(box.minY(), 0);
    expect(text(thePlayer().m_team->getTeamateByID(stored()[taken])->queryStr("name"))
               .within(ofClass<FormationAdvItem>()));
    shot("card");
    confirm();
    expectGone(ofClass<FormationAdvItem>());

    leave();
    EXPECT_TRUE(requests("setFormation").empty());
}

TEST_F(FormationJourney, ManageSavesFirstAndThenShowsTheTeam) {
    open(As::Veteran);
    drag({seat(firstSeat(true)), kOffTheSeats});
    tap(picture("all_duiwuguanli.png"));
    expect<TeamForm>();
    expectGone(ofClass<FormationForm>());
    // Asks the player's formation, not the form, so the 4 proves that the removal was saved on the
    // way to the team.
    EXPECT_EQ(thePlayer().m_battleArray->getAdvCount(), 4);
}

TEST_F(FormationJourney, TheLessonEndsOnceAThirdTeammateIsSeated) {
    open(As::Veteran);
    // Strips the formation to two, so that the next teammate seated is the third, for whom the
    // lesson waits.
    while (form<FormationForm>().getAdvCount() > 2) {
        int no = 0;
        while (idOn(no) == "-1") ++no;
        drag({seat(no), kOffTheSeats});
    }
    leave();
    thePlayer().m_isNewbie = true;
    tutorial::setStep(403);
    ui().showFormationForm();
    settle();
    wait(0.2);
    shot("lesson");
    // The lesson keeps the form open against this tap; the drag that follows needs the form still
    // there.
    tap(picture("all_guanbianniu.png"));
    wait(1);

    drag({card(0), seat(firstSeat(false))});
    EXPECT_EQ(tutorial::step(), 404);
    EXPECT_FALSE(sees(picture("quest_jiantou.png")));
    expect(textKey("newbie1"));
    leave();
    // Seating the third teammate led to step 404, and it takes the closing of the form to finish
    // with 405.
    EXPECT_EQ(tutorial::step(), 405);
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
}

}  // namespace
