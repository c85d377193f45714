/*
 * Checks the progress through normal and elite missions and the battles that drive it. Stars set
 * for a mission decide which one is open, current or done, and the events raised tell listeners
 * what opened. Battle records arrive as JSON: a won battle passes its stars and experience on to
 * the zone and the player, and its rewards go to the bag.
 */
#include "Classes/entity/MissionZone.h"

#include "Classes/entity/BattleInfo.h"
#include "tests/Classes/entity/EntityTest.h"
#include "tests/Classes/entity/RecordChecks.h"

namespace {

// Asks for the player at each call, because a login or a step of play can put another one in
// place.
MissionZone& zone() {
    return *thePlayer().m_missionZone;
}

class MissionZoneTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // Two normal stages and a last one with the elite missions. There is no copy_02, so the
        // next mission has to come from the order in the table and not from adding one to the
        // number.
        setTable("mission", R"([
            {'missions': [{'resID': 'copy_01', 'progress': 1, 'point': 7}, {'resID': 'copy_03', 'needLevel': 12}]},
            {'missions': [{'resID': 'copy_04', 'needLevel': 13}]},
            {'missions': [{'resID': 'jy_1'}, {'resID': 'jy_2'}]}])");
        setTable("vip_power", "{'0': {'sweep': false, 'mission': 0}, '2': {'sweep': true, 'mission': 3}}");
    }
};

TEST_F(MissionZoneTest, EachFirstWinOpensWhatComesNext) {
    login();
    EXPECT_EQ(zone().getCurrentStageProgress(), 1);
    // The points are those of copy_01, the current mission of a new player.
    EXPECT_EQ(zone().getLosePoint(), 7);

    // The wins cover the three cases in turn: another mission in the same stage, the end of a
    // stage, and the end of all normal missions, where the last one stays current.
    const struct {
        const char* won;
        GBEVENT_ID event;
        const char* next;
    } steps[] = {
        {"copy_01", GBE_NEW_MISSION_OPEN, "copy_03"},
        {"copy_03", GBE_MISSION_STAGE_COMPLETE, "copy_04"},
        {"copy_04", GBE_MISSION_ALL_COMPLETE, "copy_04"},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(zone().isMissionOpened(step.won));
        zone().setMissionStar(step.won, 2);
        // The event for what was opened comes before the one for the stars.
        EXPECT_EQ(takeHeard(), HeardList({step.event, GBE_MISSION_STAR_CHANGED}));
        EXPECT_EQ(zone().getLastPassedMissionID(), step.won);
        EXPECT_EQ(zone().getCurrentMissionID(), step.next);
    }
    EXPECT_EQ(zone().getCurrentStageProgress(), 3);
}

TEST_F(MissionZoneTest, ResumesFromTheLoginAndToleratesUnknownIds) {
    login("{'mission': {'copy_01': {'star': 3}}, 'vipLevel': 2, 'jyReTimes': 1}");
    EXPECT_EQ(zone().getCurrentMissionID(), "copy_03");
    EXPECT_FALSE(zone().isMissionOpened("copy_04"));
    // The player is at level 12 here: enough for copy_03, which needs 12, but one short for
    // copy_04.
    EXPECT_TRUE(zone().isLevelSatisfy("copy_03"));
    EXPECT_FALSE(zone().isLevelSatisfy("copy_04"));
    EXPECT_TRUE(zone().canSweep());
    // VIP level 2 allows 3 refreshes and one is used, which leaves 2.
    EXPECT_EQ(zone().getEliteFreshTimes(), 2);
    // The IDs are empty, without a number, in a gap of the table, past its end and not numeric.
    // Each gives a null config and no stars.
    for (const char* id : {"", "copy", "copy_02", "copy_99", "copy_!!"}) {
        EXPECT_TRUE(zone().getMissionConfig(id).isNull()) << id;
        EXPECT_EQ(zone().getMissionStar(id), 0) << id;
    }
}

TEST_F(MissionZoneTest, EliteMissionsOpenOneByOneAndTheLastStaysCurrent) {
    login();
    EXPECT_FALSE(zone().isMissionOpened("jy_2"));
    // One star is enough to open the next elite mission.
    zone().setMissionStar("jy_1", 1);
    EXPECT_EQ(takeHeard(), HeardList({GBE_NEW_ELITE_MISSION_OPEN, GBE_MISSION_STAR_CHANGED}));
    EXPECT_TRUE(zone().isMissionOpened("jy_2"));
    EXPECT_TRUE(zone().isEliteDone("jy_1"));
    EXPECT_FALSE(zone().isEliteDone("jy_2"));
    zone().setMissionStar("jy_2", 1);
    // With no elite mission left to open, the last one stays current though it is done.
    EXPECT_EQ(zone().getCurrentEliteID(), "jy_2");
}

TEST_F(MissionZoneTest, AReplayNeverLowersTheStars) {
    login("{'mission': {'copy_01': {'star': 3}}}");
    BattleInfo battle;
    // Set by hand, because the battle record has no mission ID of its own.
    battle.missionID = "copy_01";
    battle.initValues(parsed("{'star': 1, 'level': 12, 'exp': 40, 'maxExp': 100}"));
    zone().onBattleWin(&battle);
    // The star event is raised even though the better result of 3 is kept over the new 1.
    EXPECT_EQ(takeHeard(), HeardList({GBE_MISSION_STAR_CHANGED, GBE_HOME_LEVEL_CHANGED}));
    EXPECT_EQ(zone().getMissionStar("copy_01"), 3);
    EXPECT_EQ(thePlayer().queryInt("exp"), 40);
}

TEST_F(MissionZoneTest, Commands) {
    BattleInfo battle;
    // Each step starts from a player who has done jy_1, which is why the failed refresh still
    // finds it done after the first step cleared it. The sweep pays its nested rewards straight
    // into the bag.
    play("{'doneJyList': ['jy_1']}",
         {
             {[] { zone().refreshElite(); },
              "reJyMission",
              "{'jyReTimes': 2}",
              {GBE_ELITE_MISSIONS_REFRESHED},
              [] {
                  EXPECT_EQ(zone().m_jyReTimes, 2);
                  EXPECT_FALSE(zone().isEliteDone("jy_1"));
              }},
             {[] { zone().refreshElite(); },
              "reJyMission",
              "{'fail': 1}",
              {tip("checkpoint13")},
              [] { EXPECT_TRUE(zone().isEliteDone("jy_1")); }},
             {[] { zone().sweep("copy_01", 5); },
              "sweep mID=copy_01 totalTimes=5",
              "{'level': 12, 'exp': 0, 'maxExp': 100, 'itemRewardList': [{'reward': [{'type': 5, "
              "'itemID': 'tar', 'pos': 0, 'count': 2}]}]}",
              {GBE_HOME_LEVEL_CHANGED, GBE_SWEEP_SUCCESS},
              [] { EXPECT_EQ(countInBag("tar"), 2); },
              {GBE_SWEEP_CANCELLED}},
             {[] { zone().sweep("copy_01", 1); },
              "sweep mID=copy_01 totalTimes=1",
              "{'fail': 1}",
              {tip("checkpoint16", {"2"}), GBE_SWEEP_CANCELLED},
              {},
              {GBE_SWEEP_CANCELLED}},
             {[&] { battle.getBattleInfo("copy_03"); },
              "doMission mID=copy_03",
              "{'win': 1}",
              {GBE_BATTLE_INFO_RECEIVED},
              [&] {
                  // The reply holds no mission ID, so it comes from the request. The record is
                  // only stored at this point and has not been parsed yet.
                  EXPECT_EQ(battle.missionID, "copy_03");
                  EXPECT_FALSE(battle.isParsed);
              }},
         });
}

TEST_F(MissionZoneTest, ABattleRecordHoldsItsWavesAndPaysItsRewards) {
    login();
    BattleInfo battle;
    // The waves come from 'enemy', keyed by round number; the similar key 'emeny' holds a plain
    // number and must add no wave.
    battle.initValues(parsed(R"({
        'win': 1, 'roleFightValue': 640, 'friendImg': 2, 'emeny': {'round_0': 0},
        'itemRewardList': [{'reward': [{'type': 5, 'itemID': 'tar', 'pos': 0, 'count': 2}]}],
        'partnerRewardList': [{'pID': 'p1', 'earnExp': 8}],
        'selfList': [{'fID': 'p1', 'fPos': 5, 'stunt': 'slash'}],
        'enemy': {'round_0': [{'fID': 'e1'}], 'round_1': [{'fID': 'e2'}, {'fID': 'e3'}]},
        'round': {'round_1': [{'aInfo': {'pID': 'p1', 'stunt': 1}, 'uList': [{'ID': 'e2', 'uCrit': 2}]},
                              {'aInfo': {'pID': 'e3'}, 'nextEscape': 'e2', 'sList': [{'bList': [4], 'pHp': 9}]}]}
    })"));
    EXPECT_EQ(fightValue(), 640);
    EXPECT_EQ(countInBag("tar"), 2);
    EXPECT_TRUE(battle.isFriendSupport());
    EXPECT_EQ(battle.selfList.at(0).stunt, "slash");
    EXPECT_EQ(battle.partnerRewardList.at(0).earnExp, 8);

    EXPECT_EQ(battle.waveCount, 2);
    using testing::SizeIs;
    // There are three places for waves whatever the record holds. Only two are filled, so
    // waveCount is 2 and the third stays empty.
    EXPECT_THAT(battle.enemyWaves, testing::ElementsAre(SizeIs(1), SizeIs(2), SizeIs(0)));
    const std::vector<RoundInfo>& steps = battle.roundWaves.at(1);
    EXPECT_TRUE(steps.at(0).uList.at(0).uCrit);
    // Each target points back to the attacker of its own step. The attacker is held through a
    // pointer, so its address stays the same if the step moves within its vector.
    EXPECT_EQ(steps.at(0).uList.at(0).attacker, steps.at(0).aInfo.get());
    EXPECT_EQ(steps.at(1).nextEscape, "e2");
    // Numbers in this list are read as text.
    EXPECT_THAT(steps.at(1).sList.at(0).bList, testing::ElementsAre("4"));
}

}  // namespace
