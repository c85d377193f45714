// The player's progress through the normal and elite missions, and sweeping them.
#pragma once

#include <string>

#include "Classes/JsonWraper.h"
#include "tarsex/tarsex_utils/BaseObject.h"

class BattleInfo;

/// m_json holds the passed normal missions by id, each with "mID" and "star".
class MissionZone : public JsonWraper<BaseObject> {
public:
    static constexpr int kFullStageProgress = 3;
    static constexpr char kSweepVipLevel[] = "2";

    explicit MissionZone(const Json::Value& reply);

    static bool isEliteMission(const std::string& id);
    /// The index of the mission's stage in the mission table; the elite stage is the last.
    int getMissionStage(const std::string& id) const;
    /// The mission's place within its stage; -1 for an unknown id.
    int getMissionIndex(const std::string& id) const;
    /// The mission's table entry; null for an unknown id.
    const Json::Value& getMissionConfig(const std::string& id) const;

    bool isMissionPassed(const std::string& id) const;
    bool isMissionOpened(const std::string& id) const;
    bool isLevelSatisfy(const std::string& id) const;
    int getMissionStar(const std::string& id) const;
    /// Whether the elite mission was won since the last refresh.
    bool isEliteDone(const std::string& id) const;

    std::string getLastPassedMissionID() const;
    std::string getCurrentMissionID() const;
    int getCurrentStageProgress() const;
    int getLosePoint() const;
    int getCurrentEliteIndex() const;
    std::string getCurrentEliteID() const;

    bool canSweep() const;
    /// The elite refreshes left today.
    int getEliteFreshTimes() const;

    void setMissionStar(const std::string& id, int stars);
    /// Records a won mission battle; a replay never lowers the stars.
    void onBattleWin(const BattleInfo* info);
    /// Works out the last passed and the current mission from the passed ones.
    void resetMissionData();

    void refreshElite();
    /// Fires GBE_SWEEP_SUCCESS with the reply, or GBE_SWEEP_CANCELLED when it fails or is refused.
    void sweep(const std::string& mID, int totalTimes);

    const Json::Value& m_missionTable;
    Json::Value m_eliteMissions;  ///< The passed elite missions, laid out like m_json.
    Json::Value m_doneElites;     ///< The ids of the elite missions won since the last refresh.
    int m_lastPassedIndex = 0;
    int m_lastPassedStage = 0;
    int m_currentIndex = 0;
    int m_currentStage = 0;
    bool m_allComplete = false;
    int m_jyReTimes = 0;  ///< Elite refreshes used today.

    // What the mission form was opened for.
    std::string m_targetMissionID;
    bool m_fromTask = false;
    std::string m_guideTaskID;

private:
    int eliteStage() const;
    const Json::Value& missionsOf(int stage) const;
    const Json::Value& missionAt(int stage, int index) const;
    const Json::Value& passedRecord(const std::string& id) const;
    void announceNextMission() const;

    void onRefreshEliteCB(const Json::Value& reply);
    void onSweepCallBack(bool ok, const Json::Value& reply);
};
