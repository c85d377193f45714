// A player's crew: every recruited adventurer, in the team or out of it, and the training slots.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Classes/entity/Teammate.h"
#include "engine/base/Callback.h"

/// Orders teammates by two integer keys, greatest first.
struct TeamSorter {
    std::string key1;
    std::string key2;

    bool operator()(const Teammate& a, const Teammate& b) const;
};

/// The order in which screens list teammates: those in the team before those outside it, then by level and
/// experience, highest first. Equal teammates have no order of their own, so sort with a stable sort where
/// that matters.
struct TeammateSort {
    bool operator()(const Teammate* a, const Teammate* b) const;
};

class Team : public BaseObject {
public:
    /// `tList` maps the ids of the teammates in training to their seconds left.
    Team(const Json::Value& partnerList, int rank1MaxCount, const Json::Value& tList);

    Teammate* getTeamateByID(const std::string& pID) const;
    Teammate* getTeamateByResID(const std::string& resID) const;
    /// Those in the team, without the ones who wait outside it.
    std::vector<Teammate*> teammates() const;
    int count() const;
    /// Those in the team whose quality is B or better.
    std::vector<Teammate*> seniorTeammates() const;

    int getHeroCurNum() const;
    bool getIsHaveQHero(const std::string& qualityLetter) const;
    /// How many heroes the heroes list shows: a quality appears once one hero of it is owned.
    int getHeroMaxNum() const;

    /// The coin cost of one training at the player's level.
    static int getTrainingCoin(bool isShip);
    /// `option` is the id of the training item; any other text is the basic training.
    static int getTrainingExp(const std::string& pID, const std::string& option, bool isShip);
    static float getTrainingEffect(const std::string& option);

    /// Takes a new recruit in and returns it. The very first one is seated in the formation's centre.
    Teammate* makeTeammate(std::unique_ptr<Teammate> teammate);
    void removeTeammate(const std::string& pID);
    void refreshTeam(const Json::Value& list);
    /// Takes over the teammates' new values after a mission, a sweep or a task.
    void onMISSION_Win_RequestCB(const Json::Value& list);
    void setTrainingInfo(const Json::Value& tList);
    /// Brings the training times up to now, and frees the slots of those who have finished.
    void catchUpTraining();
    void addTrainingUseCount();
    void reduceTrainingUseCount();
    /// Highest level first, then most experience.
    void teamSort();

    /// The screen that handles GBE_TEAMMATE_FIRED calls removeTeammate. `ended` hears that the request is
    /// over, whether or not it went through: a refusal fires no event.
    void fireTeammate(const std::string& pID, engine::Callback<> ended = nullptr);
    /// Type 1 takes the teammate into the team, type 0 moves it out.
    void setRank(const std::string& pID, int type);
    void sendAddTraining();
    void sendGetHeroInfo(const std::string& resID);

    int m_inTeamCount = 0;
    int m_outTeamCount = 0;
    int m_rank1MaxCount = 0;  ///< The most teammates that the team may hold.
    std::vector<std::unique_ptr<Teammate>> m_teammates;
    int m_tNextMoney = 0;                      ///< The gold price of the next training slot.
    int m_tUseCount = 0;                       ///< Training slots in use.
    int m_tMaxCount = 0;                       ///< Training slots owned.
    std::time_t m_trainingInfoTime = 0;        ///< When the training times were last up to date.
    std::unique_ptr<Teammate> m_superPartner;  ///< The hero of the last sendGetHeroInfo.

private:
    /// The counter that includes the teammate: m_inTeamCount or m_outTeamCount.
    int& headCountOf(const Teammate& teammate);

    void onFireCallBack(const Json::Value& reply);
    void onSetRankCallBack(const Json::Value& reply);
    void sendAddTrainingCB(const Json::Value& reply);
    void sendGetHeroInfoCB(const Json::Value& reply);
};
