// The training places of teammates or of ships. Whoever's "trainingEnds" lies ahead takes one.
#pragma once

#include "server/Command.h"

namespace server {

class Training {
public:
    static Training ofCrew(Command& command);
    static Training ofFleet(Command& command);

    int places() const;
    bool hasFreePlace() const { return static_cast<int>(m_trainees.size()) < places(); }

    /// Gold for one more place.
    int placePrice() const;

    /// Charges for one more place; refuses the command when the role has the most.
    void buyPlace();

    /// Puts "tList", "tUseCount", "tMaxCount" and "tNextMoney" into the reply; for ships they begin with
    /// "st".
    void send();

private:
    Training(Command& command, std::string prefix, Json::Value trainees)
        : m_command(command), m_prefix(std::move(prefix)), m_trainees(std::move(trainees)) {}

    Command& m_command;
    std::string m_prefix;
    /// Seconds left by id, as they were when this was made.
    Json::Value m_trainees;
};

}  // namespace server
