// The local server's roles as the client's entity model sees them. An assertion on a missing member fails a
// journey.
#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Ship.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/entity/Warehouse.h"
#include "server/model/Captain.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"
#include "tests/journeys/Journey.h"

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

using RolesJourney = Journey;

/// Asks the questions that read both a record and the tables.
void expectUsableCrewAndShip(Player& player) {
    // A fatal assertion returns from this helper alone, and the calling test goes on. It is needed
    // because a loop over an empty team would check nothing and pass.
    ASSERT_THAT(player.m_team->teammates(), Not(IsEmpty()));
    for (Teammate* teammate : player.m_team->teammates()) {
        // Adds the teammate's name to any failure within this pass of the loop, as the
        // expectations below don't tell whose text was empty.
        SCOPED_TRACE(teammate->queryStr("name"));
        for (const std::string& text : {teammate->queryStr("icon"), teammate->getSkillBuffStr(),
                                        teammate->getSubSkillStr(), teammate->getSkillReel(true)}) {
            EXPECT_THAT(text, Not(IsEmpty()));
        }
        // Either answer will do, so a teammate who is already in training passes even when
        // isTrainAble() is false.
        EXPECT_TRUE(teammate->isTrainAble() || teammate->m_inTraining);
    }
    // Equality asks for a full array: one place left free fails as surely as one adventurer too
    // many.
    EXPECT_EQ(player.m_battleArray->getAdvCount(), player.m_battleArray->getAdvCurLimit());
    ASSERT_TRUE(player.m_dock->m_usingShip);
    EXPECT_TRUE(player.m_dock->isFullState());
    EXPECT_GT(player.m_warehouse->getFreeCellCount(), 0);
}

TEST_F(RolesJourney, ABeginnerStandsAtTheFirstMission) {
    login(As::Beginner);
    Player& player = thePlayer();
    expectUsableCrewAndShip(player);
    EXPECT_TRUE(player.getIsLimit());
    EXPECT_FALSE(player.getIsNewbie());
    EXPECT_EQ(player.m_missionZone->getCurrentMissionID(), "stage01_1");
    EXPECT_TRUE(player.m_taskList->getTask("quest_zx_01"));
}

TEST_F(RolesJourney, TheReadyRoleComesWithEverything) {
    login(As::Veteran);
    Player& player = thePlayer();
    expectUsableCrewAndShip(player);
    EXPECT_FALSE(player.getIsLimit());
    // The id comes from the zone itself, so the check holds for whichever mission the role has
    // reached.
    EXPECT_TRUE(player.m_missionZone->isLevelSatisfy(player.m_missionZone->getCurrentMissionID()));
    EXPECT_TRUE(player.m_missionZone->canSweep());
    EXPECT_TRUE(player.m_dock->m_usingShip->hasSailor());
    EXPECT_EQ(player.m_team->getTeamateByResID("hero_sword_1")->getEquipItemSize(), 4);
    EXPECT_TRUE(player.m_team->getTeamateByResID("hero_sword_1")->getIsAdvanced(true));
    EXPECT_EQ(player.m_kitbag->getShipEquipNumofLevel0("shipeq_cannon_04"), 3);
    EXPECT_TRUE(player.m_kitbag->getIsGiftOpen());
    EXPECT_TRUE(player.m_treasureList->isListComplete("bw_2_3"));
    EXPECT_EQ(player.m_taskList->getTaskCompelteCount(), 1);
}

TEST_F(RolesJourney, TheCountdownBringsPowerAndMidnightBringsNewAllowances) {
    // The role is changed before the login, so the client starts from these values: with 2
    // supplies entered for today, canSupplyTime() below is 0.
    editRole(As::Beginner, [](server::Command& command) {
        server::Wallet(command).set(server::Currency::Power, 10);
        server::Ledger::today(command).number("foodSupTimes") = 2;
    });
    // Seconds, as the full day below shows. They pass before the login, so the wait for the point
    // covers only the rest of the countdown.
    skipTime(355);
    login(As::Beginner);
    Player& player = thePlayer();
    EXPECT_EQ(player.m_dock->canSupplyTime(), 0);

    waitUntil("a point of power", [&] { return player.getPower() == 11; });
    // Must stay ahead of the explicit synchData() below, which would add a request of its own to
    // the count.
    EXPECT_THAT(requests("synchData"), SizeIs(1));

    // A whole day crosses midnight at whatever hour the test runs, so the 2 supplies used belong
    // to yesterday and 2 are free again.
    skipTime(24 * 60 * 60);
    player.synchData();
    settle();
    EXPECT_EQ(player.m_dock->canSupplyTime(), 2);
    EXPECT_EQ(player.getPower(), player.queryInt("powerMaxA"));
}

TEST_F(RolesJourney, ALevelUpIsPushedAndASettingOutlastsTheSession) {
    login(As::Beginner);
    // Taken as a number before the experience is gained, to compare with the count after the
    // level-up.
    const int cells = thePlayer().m_warehouse->getFreeCellCount();
    // The role changes on the server while the player is logged in, so the task and the extra
    // cells must reach the running client without a new login.
    editRole(As::Beginner, [](server::Command& command) { server::Captain(command).gainExp(2000); });
    thePlayer().m_taskList->setClientSetNewbieStep(999);
    settle();
    EXPECT_TRUE(thePlayer().m_taskList->getTask("quest_fz_01"));
    EXPECT_GT(thePlayer().m_warehouse->getFreeCellCount(), cells);

    // The new login shows that the level and the step 999 were kept beyond the session that set
    // them.
    quit();
    login(As::Beginner);
    EXPECT_EQ(thePlayer().queryInt("level"), 10);
    EXPECT_EQ(thePlayer().m_taskList->getClientSetNewbieStep(), 999);
}

}  // namespace
