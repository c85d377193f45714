// Who stands on which of the nine seats in a land battle. Seats 0 to 2 are the front rank.
#pragma once

#include <vector>

#include "server/model/Teammate.h"

namespace server {

class Formation {
public:
    static constexpr int kSeats = 9;
    static constexpr int kCentreSeat = 4;
    static constexpr const char* kEmptySeat = "-1";

    struct Place {
        int seat;
        Teammate teammate;
    };

    explicit Formation(Command& command);

    /// In the order of their seats.
    std::vector<Place> members() const;

    /// The row of formation_level for the player's level: "num" teammates may stand on its "seats".
    const Json::Value& limits() const;

    /// Replaces all nine seats. Refuses an empty formation and whatever `seat` refuses.
    void assign(const std::vector<std::string>& ids);

    /// Refuses a seat that is locked or taken, a teammate who is benched or seated, and one too many.
    void seat(int seat, const std::string& id);
    void unseat(const std::string& id);

    /// Gives every member this experience, and returns them as `Teammate::gainExp` does.
    Json::Value gainExp(int amount);

    /// "formationList"
    const Json::Value& toJson() const { return m_seats; }

private:
    void clear();

    Command& m_command;
    Json::Value& m_seats;
};

}  // namespace server
