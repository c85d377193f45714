/*
 * Hands out a role's ships, which lie as JSON documents in the role's record under their ids, as
 * Ship objects. Strict lookups go through get, which refuses the command for an unknown id, while
 * the optional ones come back empty. Berths, prices and open positions are worked out at each call
 * from the record, the ledger and the tables.
 */
#include "server/model/Fleet.h"

#include "server/StoredNumbers.h"
#include "server/model/Crew.h"
#include "server/model/Ledger.h"

namespace server {
namespace {

constexpr int kBuildPriceStep = 5000;

}  // namespace

std::vector<Ship> Fleet::all() const {
    std::vector<Ship> ships;
    for (Json::Value& state : m_ships) ships.emplace_back(m_command, state);
    return ships;
}

Ship Fleet::get(const std::string& id) const {
    require(m_ships.isMember(id), "there is no ship '" + id + "'");
    return {m_command, m_ships[id]};
}

std::optional<Ship> Fleet::findSailor(const std::string& teammateId) const {
    const int cabin = Crew(m_command).get(teammateId).subOccupation;
    for (const Ship& ship : all()) {
        // The teammate's occupation names the one cabin to look in. The id is compared as well,
        // because another teammate of that occupation may hold the cabin.
        if (const auto sailor = ship.sailor(cabin); sailor && sailor->id() == teammateId) return ship;
    }
    return std::nullopt;
}

std::optional<Ship> Fleet::inUse() const {
    const std::string id = m_command.state()["shipInUse"].asString();
    // scrap leaves "shipInUse" as it was, so the id may name a ship that is gone; get would refuse
    // the command for it.
    if (!m_ships.isMember(id)) return std::nullopt;
    return get(id);
}

Ship Fleet::build(int type, const std::string& name) {
    const int berths = Ledger::lasting(m_command).number("shipMaxCount");
    require(static_cast<int>(m_ships.size()) < berths, "the dock is full");
    const std::string id = newId(m_command);
    Ship ship(m_command, m_ships[id] = object({{"sID", id}, {"type", type}}));
    ship.name = name;
    ship.level = 1;
    ship.look = ship.config()["defaultAvatar"].asString();
    if (!inUse()) use(ship);
    return ship;
}

int Fleet::buildPrice() const {
    // A record holds far fewer ships than would carry the square beyond 64 bits.
    const auto ships = static_cast<std::int64_t>(m_ships.size());
    // No ships give 0, one gives 5000 and three give 5000 * 3 * 3 = 45000. From 656 ships on the
    // product would no longer fit an int.
    return saturated(kBuildPriceStep * ships * ships);
}

bool Fleet::isPositionOpen(int pos) const {
    return m_command.role().level() >= m_command.tables().record("open_cabin", pos)["level"].asInt() ||
           contains(Ledger::lasting(m_command)["openCabins"], pos);
}

Field<std::int64_t> Fleet::lookEnds(const std::string& resId) {
    return Field<std::int64_t>(m_command.state()["looks"][resId]);
}

Json::Value Fleet::looksLeft() const {
    Json::Value left(Json::objectValue);
    const Json::Value& looks = m_command.state()["looks"];
    for (const std::string& resId : looks.getMemberNames()) {
        // An expired look is left out of the result, but its entry stays in the record.
        if (const int seconds = secondsUntil(m_command, looks[resId].asInt64())) left[resId] = seconds;
    }
    return left;
}

}  // namespace server
