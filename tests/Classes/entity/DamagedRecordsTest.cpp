/*
 * Checks that a login with wrong values in it is reported and can still be read and written
 * without an exception. One complete login is damaged in one place at a time, a player is built
 * from each variant, and setters are then called on its team, ships, treasures and missions.
 */
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/TreasureList.h"
#include "tests/Classes/entity/EntityTest.h"

namespace {

using DamagedRecordsTest = EntityTest;

// Holds at least one record for each write below, so ids such as copy_01, jy_1 and gem must match
// those in writeToEveryRecord.
constexpr char kLogin[] = R"({
    'level': 12, 'formationList': ['ann'], 'tList': {'ann': 5}, 'stList': {'s1': 5}, 'openCabins': [2],
    'partnerList': [{'pID': 'ann', 'resID': 'x', 'ranks': 1, 'level': 1, 'exp': 0, 'weapon': {'type': 1}}],
    'shipList': [{'sID': 's1', 'type': 1, 'cabinList': [{'pID': 'ann'}], 'equipList': [{'nValues': [{}]}]}],
    'taskList': [{'resID': 'a', 'state': 0}, {'resID': 'b', 'state': 1}],
    'mission': {'copy_01': {'star': 1}}, 'jyMission': {'jy_1': {}}, 'doneJyList': ['jy_1'],
    'treasureSet': [{'resID': 'crown', 'treasure': {'gem': {'count': 1}}}], 'bestOcean': ['haiyu01']
})";

/// Calls `use` with each value inside `value`, at any depth, replaced by each kind of wrong one in turn.
void damageEach(Json::Value& value, const std::function<void()>& use) {
    for (Json::Value& child : value) {
        const Json::Value intact = child;
        for (const Json::Value& damage : parsed("[null, 'text', -7, [[]], {'a': {}}]")) {
            child = damage;
            use();
        }
        // Restored before going deeper, so that only one value is wrong at a time. A plain value
        // has no children, which ends the recursion; 'level' alone gives five calls.
        child = intact;
        damageEach(child, use);
    }
}

void writeToEveryRecord(Player& player) {
    player.m_team->teamSort();
    for (const auto& teammate : player.m_team->m_teammates) teammate->setRanks(1);
    for (const auto& ship : player.m_dock->m_ships) ship->setLeaveTime(1);
    for (const auto& set : player.m_treasureList->m_treasures) set->setTrapCount("gem", 1);
    player.m_missionZone->setMissionStar("copy_01", 2);
    player.m_missionZone->setMissionStar("jy_1", 2);
}

TEST_F(DamagedRecordsTest, AreReportedAndCanStillBeUsed) {
    Json::Value reply = parsed(kLogin);
    writeToEveryRecord(loginWith(reply));
    // The intact login must give no report, or the reports checked below could come from something
    // other than the damage.
    EXPECT_THAT(takeReports(), testing::IsEmpty());

    damageEach(reply, [&] { EXPECT_NO_THROW(writeToEveryRecord(loginWith(reply))) << reply; });
    EXPECT_THAT(takeReports(),
                testing::IsSupersetOf({"key 'ranks' is not exist!", "error value type of key 'state'!"}));
}

}  // namespace
