// The formation: which teammate stands on each of the nine battle seats.
#pragma once

#include <string>
#include <vector>

#include "Classes/JsonWraper.h"
#include "Classes/entity/Entity.h"

class BattleArray : public JsonWraper<Entity> {
public:
    static constexpr int kSeatCount = 9;
    static constexpr int kCentreSeat = 4;

    explicit BattleArray(const Json::Value& formationList);

    bool isInFormation(const std::string& pID) const;
    /// The number of occupied seats.
    int getAdvCount() const;

    /// How many teammates the formation may hold at the player's level.
    int getAdvCurLimit() const;
    /// The row of the formation level table that the player has reached.
    int getCurLimitLevel() const;
    /// The level from which the formation holds `count` teammates; 1 when no level does.
    int getLimitLv(int count) const;

    /// Seats a teammate without telling the server.
    void setFormation(int seat, const std::string& pID);
    void updateFormation(const Json::Value& list);

    /// Saves a formation: the nine seat values joined by commas.
    void setFormation(const std::string& formation);

    std::vector<std::string> m_seats;  ///< A teammate's id or m_emptySeat for each seat.
    const std::string m_emptySeat = "-1";

private:
    void onSetFormationCB(const Json::Value& reply);
};
