// The treasure pieces that a role has found, by their sets.
#pragma once

#include "server/Command.h"

namespace server {

class Treasures {
public:
    explicit Treasures(Command& command) : m_command(command) {}

    /// The set of the treasure table that lists the piece; empty for none.
    static std::string setOf(const Tables& tables, const std::string& pieceId);

    /// Adds one piece and tells of it in "tsBean" and "trID". With every piece of the set held, it brings the
    /// set's reward as "trReward" when the set was never completed, and a tenth of the silver when the piece
    /// makes a completed set whole again.
    void addPiece(const std::string& setId, const std::string& pieceId);

    /// Takes one piece away; the piece stays listed with the count 0, and its traps with it. False when
    /// there was none to take.
    bool takePiece(const std::string& setId, const std::string& pieceId);

    /// How many of the piece the role holds.
    int count(const std::string& setId, const std::string& pieceId) const;

    /// The traps laid on a piece, which the role may change. Null while the role has no record of the piece.
    Json::Value* traps(const std::string& setId, const std::string& pieceId);

private:
    Json::Value& held(const std::string& setId);
    const Json::Value* piece(const std::string& setId, const std::string& pieceId) const;
    bool holdsAll(const std::string& setId, const Json::Value& config) const;
    void reward(const Json::Value& set);
    void repeatReward(const Json::Value& set);

    Command& m_command;
};

}  // namespace server
