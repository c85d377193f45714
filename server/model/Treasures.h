// The treasure pieces that a role has found, by their sets.
#pragma once

#include "server/Command.h"

namespace server {

class Treasures {
public:
    explicit Treasures(Command& command) : m_command(command) {}

    /// Adds one piece and tells of it in "tsBean" and "trID". The piece that first completes its set also
    /// brings the set's reward, as "trReward".
    void addPiece(const std::string& setId, const std::string& pieceId);

private:
    Json::Value& held(const std::string& setId);
    void reward(const Json::Value& set);

    Command& m_command;
};

}  // namespace server
