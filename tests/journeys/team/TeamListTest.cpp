/*
 * Opens the team list over a blank screen and compares its rows with the player's team and with
 * the requests sent. Dismissal, shore leave and training each change the team or refuse to, and
 * the list has to follow while it stays open. Several tests use the first row's buttons, so they
 * depend on how the list is sorted.
 */
#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/teamlist/Formation/FormationForm.h"
#include "Classes/gui/scene/teamlist/TeamScene.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class TeamJourney : public BlankScreenJourney {
protected:
    void open() {
        ui().showTeamForm();
        wait(0.5);
    }

    static Team& team() { return *thePlayer().m_team; }
    // The teammates in the order of their rows. Rows without a person are passed over, so the
    // result can be shorter than the list of rows.
    static std::vector<Teammate*> listed() {
        std::vector<Teammate*> teammates;
        for (const TeamItem* row : all<TeamItem>()) {
            if (row->getPerson()) teammates.push_back(row->getPerson());
        }
        return teammates;
    }
};

TEST_F(TeamJourney, TheListIsSortedAndFollowsDismissalsAndShoreLeave) {
    open();
    expect(text("7/8"));
    // Levels must not rise from one row to the next; equal ones may stand side by side.
    EXPECT_TRUE(std::ranges::is_sorted(listed(), std::greater(),
                                       [](Teammate* each) { return each->queryInt("level"); }));
    shot("list");

    tap(picture("team_jiegu.png"));
    cancel();
    EXPECT_TRUE(requests("fire").empty());
    tap(picture("team_jiegu.png"));
    expect(textKey("team1"));
    confirm();
    expectMessage("team17");
    expect(text("6/8"));

    const std::string hero = listed().front()->queryStr("pID");
    tap(picture("team_lidui.png"));
    expectMessage("team29");
    confirm();
    expectMessage("team03");
    EXPECT_EQ(listed().size(), 5u);
    // The eight rows stay, though five teammates are left: 7, less one dismissed and one ashore.
    EXPECT_EQ(all<TeamItem>().size(), 8u);
    EXPECT_FALSE(thePlayer().m_battleArray->isInFormation(hero));
    shot("after");

    // As the heroes list does, over the open team list.
    team().setRank(hero, 1);
    expectMessage("team05");
    EXPECT_THAT(listed(), testing::UnorderedElementsAreArray(team().teammates()));

    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TeamForm>());
    quit();
    login(As::Veteran);
    // The dismissal outlasts the new login, and the hero called back counts again: 7 - 1 = 6.
    EXPECT_EQ(team().count(), 6);
}

TEST_F(TeamJourney, EveryTraineeIsBroughtUpToDateAndStaysUntilDone) {
    const std::vector<Teammate*> crew = team().teammates();
    for (Teammate* teammate : crew) {
        teammate->m_inTraining = true;
        // After the 20 seconds skipped below, the 10 have run out and the others have 1000 - 20 =
        // 980 left.
        teammate->setLeaveTime(teammate == crew[1] ? 10 : 1000);
    }
    skipTime(20);
    open();
    EXPECT_FALSE(crew[1]->m_inTraining);
    EXPECT_NEAR(crew.back()->m_leaveTime, 980, 5);

    // The first row is still in training, so the dismissal is refused before anything is sent.
    tap(picture("team_jiegu.png"));
    expectMessage("team28");
    EXPECT_TRUE(requests("fire").empty());
}

// A teammate's card left open on the screen below does not take the dismissal for its own.
TEST_F(TeamJourney, ADismissalLeavesTheCardOnTheScreenBelowAlone) {
    open();
    const std::vector<Teammate*> rows = listed();
    ASSERT_GE(rows.size(), 2u);
    const std::string kept = rows[1]->queryStr("pID");
    // Closes the list, so that the card alone stays open on this screen when the next one covers
    // it.
    gui::Desktop::currentRoot()->deleteToForm();
    ui().showTeammateInfoForm(rows[1]);
    EXPECT_EQ(form<TeammateInfoForm>().shownTeammate(), rows[1]);
    const std::size_t crew = team().m_teammates.size();

    pushScreen();
    open();
    tap(picture("team_jiegu.png"));
    confirm();
    expectMessage("team17");
    const std::string fired = lastRequest("fire").params.at("pID");
    // The test says something only if the teammate dismissed is not the one on the card, hence the
    // second row for the card.
    ASSERT_NE(fired, kept);
    EXPECT_EQ(team().m_teammates.size(), crew - 1);
    EXPECT_EQ(team().getTeamateByID(fired), nullptr);
    EXPECT_NE(team().getTeamateByID(kept), nullptr);
}

TEST_F(TeamJourney, ABeginnerIsToldWhenDismissingOpens) {
    quit();
    login(As::Beginner);
    AlertDialogManager::instance()->clear();
    pushScreen();
    open();
    tap(picture("team_jiegu.png"));
    expectMessageText("Opens at level 9.");
    shot("beginner");
}

TEST_F(TeamJourney, TheTeamScreenGivesWayToTheFormation) {
    // The Ptr keeps hold of the scene, whose handler is called directly below.
    const engine::Ptr<TeamScene> scene = engine::create<TeamScene>();
    desktop().pushRoot(scene);
    expect<TeamForm>();
    scene->onShowFormationForm();
    expect<FormationForm>();
    EXPECT_FALSE(sees(ofClass<TeamForm>()));
}

}  // namespace
