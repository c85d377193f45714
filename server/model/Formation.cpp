/*
 * Seats teammates by writing their ids into a nine-element array of the role's record. The
 * constructor fills the array when the record has none, so the other methods can index every seat.
 * Both a single seating and a whole new formation pass through seat, which holds the rules.
 */
#include "server/model/Formation.h"

#include <algorithm>

#include "server/StoredNumbers.h"
#include "server/model/Crew.h"
#include "server/model/Experience.h"

namespace server {

Formation::Formation(Command& command) : m_command(command), m_seats(command.state()["formation"]) {
    if (m_seats.isNull()) clear();
}

std::vector<Formation::Place> Formation::members() const {
    std::vector<Place> places;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (m_seats[seat] != kEmptySeat)
            places.push_back({seat, Crew(m_command).get(m_seats[seat].asString())});
    }
    return places;
}

// A level without a row takes the nearest lower one: with rows for 1 and 5, level 4 steps down to
// 1.
const Json::Value& Formation::limits() const {
    const Json::Value& table = m_command.tables().table("formation_level");
    // No role grows beyond the people's curve, however high a level is stored.
    int level = std::min(m_command.role().level(), topLevel(m_command.tables(), Experience::kPeople.table));
    while (level > 1 && !table.isMember(std::to_string(level))) --level;
    return table[std::to_string(level)];
}

void Formation::assign(const std::vector<std::string>& ids) {
    require(ids.size() == kSeats, "a formation has nine seats");
    // The old seats must be emptied first, since seat refuses a taken seat and a teammate who is
    // already seated.
    clear();
    for (int place = 0; place < kSeats; ++place) {
        if (ids[place] != kEmptySeat) seat(place, ids[place]);
    }
    require(!members().empty(), "somebody must fight");
}

void Formation::seat(int seat, const std::string& id) {
    require(contains(limits()["seats"], seat) && m_seats[seat] == kEmptySeat, "the seat is not free");
    require(Crew(m_command).get(id).inTeam && !contains(m_seats, id), "the teammate cannot be seated");
    // The newcomer is not yet counted, hence the strict comparison: with "num" 3, two seated pass
    // and three do not.
    require(std::ssize(members()) < limits()["num"].asInt(), "the formation is full");
    m_seats[seat] = id;
}

void Formation::unseat(const std::string& id) {
    // An id that is not seated changes nothing. The last member can be removed here, as only
    // assign insists on somebody.
    for (Json::Value& seat : m_seats) {
        if (seat == id) seat = kEmptySeat;
    }
}

Json::Value Formation::gainExp(int amount) {
    Json::Value grown(Json::arrayValue);
    for (Place& place : members()) grown.append(place.teammate.gainExp(amount));
    return grown;
}

void Formation::clear() {
    for (int seat = 0; seat < kSeats; ++seat) m_seats[seat] = kEmptySeat;
}

}  // namespace server
