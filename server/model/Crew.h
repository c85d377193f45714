// All the adventurers that a role has recruited.
#pragma once

#include <vector>

#include "server/model/Teammate.h"

namespace server {

/// The pub's tables, by their places from 0, at each of which a candidate may sit on offer.
inline constexpr int kPubPlaces = 3;

class Crew {
public:
    explicit Crew(Command& command) : m_command(command), m_members(command.state()["crew"]) {}

    /// In the order in which they joined.
    std::vector<Teammate> all() const;

    /// Refuses the command when there is none, so the id may come from a request.
    Teammate get(const std::string& id) const;
    std::optional<Teammate> findKind(const std::string& kind) const;

    /// Whether "rank1MaxCount" teammates are in the team.
    bool isTeamFull() const;

    /// Takes a document from `Teammate::roll`. The newcomer joins the team, or the bench when the team is
    /// full.
    Teammate recruit(Json::Value candidate);

    /// Takes the teammate out of the team, the formation and any cabin. Moving the equipment is up to the
    /// rule.
    void bench(const std::string& id);

    /// Like `bench`, and then forgets the teammate.
    void dismiss(const std::string& id);

private:
    Command& m_command;
    /// Teammates' documents by id.
    Json::Value& m_members;
};

}  // namespace server
