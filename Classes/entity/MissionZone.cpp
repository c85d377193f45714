/*
 * Tracks which missions the player has won and with how many stars, and derives the next one to
 * play. Normal wins are kept in m_json and elite wins in m_eliteMissions, both keyed by mission
 * id. A won battle passes through onBattleWin to setMissionStar, which records it, has
 * resetMissionData work out the position again after a first normal win, and fires the events. The
 * getters for the current mission read that stored position, so a new normal win must be followed
 * by resetMissionData.
 */
#include "Classes/entity/MissionZone.h"

#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/entity/BattleInfo.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/gui/UIFactory.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/VekCString.h"

namespace {

// A normal mission's id carries a two-digit number, three of which make a stage.
constexpr std::size_t kNumberOffset = 5;
constexpr std::size_t kNumberLength = 2;
constexpr int kNumbersPerStage = 3;

}  // namespace

MissionZone::MissionZone(const Json::Value& reply)
    : JsonWraper(json::at(reply, "mission")),
      m_missionTable(ConfigDataCenter::instance()->mission()),
      m_eliteMissions(json::at(reply, "jyMission")),
      m_doneElites(json::at(reply, "doneJyList")),
      m_jyReTimes(json::asInt(reply, "jyReTimes")) {
    resetMissionData();
}

// The table's last entry holds the elite missions, so the normal stages run from 0 to one below
// it.
int MissionZone::eliteStage() const {
    return json::size(m_missionTable) - 1;
}

const Json::Value& MissionZone::missionsOf(int stage) const {
    return json::at(m_missionTable, stage, "missions");
}

const Json::Value& MissionZone::missionAt(int stage, int index) const {
    return json::at(missionsOf(stage), index);
}

const Json::Value& MissionZone::passedRecord(const std::string& id) const {
    return json::at(isEliteMission(id) ? m_eliteMissions : m_json, id);
}

bool MissionZone::isEliteMission(const std::string& id) {
    return id.find("jy") != std::string::npos;
}

int MissionZone::getMissionStage(const std::string& id) const {
    if (isEliteMission(id)) return eliteStage();
    // substr throws when its start lies beyond the end of the text, so an id with no room for the
    // number counts as stage 0.
    if (id.size() < kNumberOffset + kNumberLength) return 0;
    const int number = vek::VekCString::string2Int(id.substr(kNumberOffset, kNumberLength).c_str());
    // Numbers 1 to 3 give stage 0, and 4 gives (4 - 1) / 3 = 1.
    return (number - 1) / kNumbersPerStage;
}

int MissionZone::getMissionIndex(const std::string& id) const {
    const Json::Value& missions = missionsOf(getMissionStage(id));
    for (int index = 0; index < json::size(missions); ++index) {
        if (json::asString(missions, index, "resID") == id) return index;
    }
    // resetMissionData tests for this value, so an unknown id must keep giving a negative index.
    return -1;
}

const Json::Value& MissionZone::getMissionConfig(const std::string& id) const {
    return missionAt(getMissionStage(id), getMissionIndex(id));
}

bool MissionZone::isMissionPassed(const std::string& id) const {
    return !passedRecord(id).isNull();
}

bool MissionZone::isMissionOpened(const std::string& id) const {
    // Compares ids as text: the current elite mission and those that sort before it are open. New
    // elite ids must therefore sort in play order.
    if (isEliteMission(id)) return getCurrentEliteID() >= id;
    return isMissionPassed(id) || id == getCurrentMissionID();
}

bool MissionZone::isLevelSatisfy(const std::string& id) const {
    return thePlayer().level() >= json::asInt(getMissionConfig(id), "needLevel");
}

int MissionZone::getMissionStar(const std::string& id) const {
    return json::asInt(passedRecord(id), "star");
}

// Done is not the same as passed: a refresh empties the done list, while the record with the stars
// stays.
bool MissionZone::isEliteDone(const std::string& id) const {
    return isEliteMission(id) &&
           std::find(m_doneElites.begin(), m_doneElites.end(), id) != m_doneElites.end();
}

std::string MissionZone::getLastPassedMissionID() const {
    return json::asString(missionAt(m_lastPassedStage, m_lastPassedIndex), "resID");
}

std::string MissionZone::getCurrentMissionID() const {
    return json::asString(missionAt(m_currentStage, m_currentIndex), "resID");
}

int MissionZone::getCurrentStageProgress() const {
    // After the last normal mission the position stays on that mission, so only the flag can tell
    // that the progress is full.
    return m_allComplete ? kFullStageProgress
                         : json::asInt(missionAt(m_currentStage, m_currentIndex), "progress");
}

int MissionZone::getLosePoint() const {
    return json::asInt(missionAt(m_currentStage, m_currentIndex), "point");
}

int MissionZone::getCurrentEliteIndex() const {
    return json::size(m_eliteMissions);
}

std::string MissionZone::getCurrentEliteID() const {
    // The number of elites won serves as the index of the next one. With all 10 of 10 won, index
    // 10 is capped at 9, the last mission.
    const int lastIndex = json::size(missionsOf(eliteStage())) - 1;
    return json::asString(missionAt(eliteStage(), std::min(getCurrentEliteIndex(), lastIndex)), "resID");
}

bool MissionZone::canSweep() const {
    return json::asBool(thePlayer().vipPower(), "sweep");
}

int MissionZone::getEliteFreshTimes() const {
    // An allowance of 5 with 2 refreshes used leaves 3.
    return json::asInt(thePlayer().vipPower(), "mission") - m_jyReTimes;
}

void MissionZone::resetMissionData() {
    m_lastPassedIndex = 0;
    const std::vector<std::string> passed = records::memberNames(m_json);
    if (passed.empty()) return;

    // Mission ids sort as text in play order.
    m_lastPassedStage = getMissionStage(passed.back());
    const int stageSize = json::size(missionsOf(m_lastPassedStage));
    const int index = getMissionIndex(passed.back());
    m_lastPassedIndex = index < 0 ? stageSize : index;

    m_currentStage = m_lastPassedStage;
    m_currentIndex = m_lastPassedIndex + 1;
    // In a stage of three, a win at index 1 makes index 2 current and ends here. A win at index 2
    // gives 3, the stage size, so the position has to move to another stage.
    if (m_currentIndex != stageSize) return;

    // The stage that follows is the elite one, so no normal mission is left and the position stays
    // on the last one passed.
    if (m_lastPassedStage + 1 == eliteStage()) {
        m_allComplete = true;
        m_currentIndex = m_lastPassedIndex;
    } else {
        ++m_currentStage;
        m_currentIndex = 0;
    }
}

void MissionZone::setMissionStar(const std::string& id, int stars) {
    const bool elite = isEliteMission(id);
    // Has to be asked before the record is written, because any record makes the mission count as
    // passed.
    const bool firstWin = !isMissionPassed(id);
    Json::Value& record = json::edit(elite ? m_eliteMissions : m_json, id);
    json::edit(record, "mID") = id;
    // Overwrites a better result too; onBattleWin passes in the higher of the old and new stars
    // for that reason.
    json::edit(record, "star") = stars;

    if (elite) {
        // A repeated win is entered as well, whereas the event below is kept for the first one.
        records::append(m_doneElites, id);
        if (firstWin) GBEvent::instance()->fire(GBE_NEW_ELITE_MISSION_OPEN);
    } else if (firstWin) {
        resetMissionData();
        announceNextMission();
    }
    GBEvent::instance()->fire(GBE_MISSION_STAR_CHANGED);
}

void MissionZone::announceNextMission() const {
    // Needs the values that resetMissionData has just set. A current stage ahead of the last
    // passed one means that this win finished a stage; the final normal stage does not advance, so
    // m_allComplete reports that case.
    if (m_currentStage != m_lastPassedStage) {
        GBEvent::instance()->fire(GBE_MISSION_STAGE_COMPLETE);
    } else {
        GBEvent::instance()->fire(m_allComplete ? GBE_MISSION_ALL_COMPLETE : GBE_NEW_MISSION_OPEN);
    }
}

void MissionZone::onBattleWin(const BattleInfo* info) {
    // A screen that hears of the new stars may close the battle, and the record goes with it.
    const std::string id = info->missionID;
    const Json::Value reply = info->reply;
    // A weaker repeat does not cost stars: 3 before and 2 now stays 3.
    setMissionStar(id, std::max(getMissionStar(id), info->star));
    takeLevel(reply);
}

void MissionZone::refreshElite() {
    sendCommand(this, &MissionZone::onRefreshEliteCB, "reJyMission");
}

void MissionZone::onRefreshEliteCB(const Json::Value& reply) {
    if (refused(reply, "fail", "checkpoint13")) return;
    m_jyReTimes = json::asInt(reply, "jyReTimes");
    // Only the done list starts afresh; m_eliteMissions keeps its stars, and with them the number
    // of elites that are open.
    m_doneElites = Json::Value(Json::arrayValue);
    GBEvent::instance()->fire(GBE_ELITE_MISSIONS_REFRESHED);
}

void MissionZone::sweep(const std::string& mID, int totalTimes) {
    UIFactory::instance()->m_lockType = LOCKSCREEN_TRANSPARENT;
    sendCommand(this, &MissionZone::onSweepCallBack, "sweep", {{"mID", mID}, {"totalTimes", totalTimes}});
}

void MissionZone::onSweepCallBack(bool ok, const Json::Value& reply) {
    // A failed request and a refusal both end in GBE_SWEEP_CANCELLED, so each answer fires either
    // that event or GBE_SWEEP_SUCCESS.
    if (!ok || refused(reply, "fail", "checkpoint16", kSweepVipLevel)) {
        return GBEvent::instance()->fire(GBE_SWEEP_CANCELLED);
    }
    // The player handles the reply before the event goes out, so listeners run after that step.
    thePlayer().onMISSION_Sweep_RequestCB(reply);
    GBEvent::instance()->fire(GBE_SWEEP_SUCCESS, reply);
}
