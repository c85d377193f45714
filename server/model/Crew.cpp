/*
 * Adds, finds and removes teammates, whose JSON documents sit by id in the role's document. A
 * `Teammate` is a view made afresh for each call, and setting its fields changes the document
 * beneath. Dismissing goes through `bench` first, which needs the teammate still stored and clears
 * its seat and cabin before the id disappears.
 */
#include "server/model/Crew.h"

#include <algorithm>

#include "server/model/Fleet.h"
#include "server/model/Formation.h"
#include "server/model/Ledger.h"

namespace server {

std::vector<Teammate> Crew::all() const {
    std::vector<Teammate> teammates;
    for (Json::Value& state : m_members) teammates.emplace_back(m_command, state);
    return teammates;
}

Teammate Crew::get(const std::string& id) const {
    require(m_members.isMember(id), "there is no teammate '" + id + "'");
    return {m_command, m_members[id]};
}

std::optional<Teammate> Crew::findKind(const std::string& kind) const {
    for (const Teammate& teammate : all()) {
        if (teammate.kind() == kind) return teammate;
    }
    return std::nullopt;
}

bool Crew::isTeamFull() const {
    const auto inTeam = std::ranges::count_if(all(), [](const Teammate& each) { return each.inTeam.get(); });
    return inTeam >= Ledger::lasting(m_command).number("rank1MaxCount").get();
}

Teammate Crew::recruit(Json::Value candidate) {
    const std::string id = newId(m_command);
    candidate["pID"] = id;
    // Written into the candidate before it is stored, so the newcomer does not count itself. With
    // a limit of 5 and 4 in the team it joins; with 5 it starts on the bench.
    Teammate(m_command, candidate).inTeam = !isTeamFull();
    m_members[id] = std::move(candidate);
    // The client seats the first teammate of its own accord.
    if (m_members.size() == 1) Formation(m_command).seat(Formation::kCentreSeat, id);
    return get(id);
}

void Crew::bench(const std::string& id) {
    get(id).inTeam = false;
    Formation(m_command).unseat(id);
    if (auto ship = Fleet(m_command).findSailor(id)) ship->relieve(id);
}

void Crew::dismiss(const std::string& id) {
    bench(id);
    m_members.removeMember(id);
}

}  // namespace server
