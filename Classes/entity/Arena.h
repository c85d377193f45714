// The player's standing in the arena, the opponents on offer and the ranking board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/entity/ArenaRole.h"

class Arena : public BaseObject {
public:
    explicit Arena(const Json::Value& reply);

    /// How many fights may still be bought today; -1 when the VIP level allows none at all.
    int canAddTimes() const;
    /// The gold price of the next bought fight.
    int getSupplyCost() const;
    /// The daily reward for the current rank.
    int getRankPrestigeAward() const;
    int getRankStoneAward() const;

    void clearFightList() { m_fightList.clear(); }
    void clearRankList() { m_rankList.clear(); }

    void getFightList();
    void getRankList();
    /// The battle record comes with GBE_ARENA_FIGHT_RESULT.
    void fight(const std::string& rid);
    /// The command of fight, by which its failure is known.
    static constexpr char kFightCommand[] = "arenaPK";
    void addFightTimes(int count);
    void requestReward();

    int m_restArTimes = 0;    ///< Fights left today.
    int m_arenaSupTimes = 0;  ///< Fights bought today.
    int m_rank = 0;           ///< 0 until the player has one.
    int m_winTimes = 0;
    int m_loseTimes = 0;
    bool m_rankChanged = false;                           ///< By the last fight.
    std::vector<std::unique_ptr<ArenaRole>> m_fightList;  ///< The opponents, best rank first.
    std::vector<std::unique_ptr<ArenaRole>> m_rankList;

private:
    void onGetFightList(const Json::Value& reply);
    void onGetRankList(const Json::Value& reply);
    void onFightPlayerSucc(const Json::Value& reply);
    void onAddFightSucc(const Json::Value& reply);
    void onRequestReward(const Json::Value& reply);
};
