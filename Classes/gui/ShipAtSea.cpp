/*
 * Picks the pictures of a ship at sea from its type's record, or the plain brig's.
 */
#include "Classes/gui/ShipAtSea.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Ship.h"
#include "Classes/gui/Screen.h"

namespace ship_at_sea {
namespace {

// What a ship type names for its own pictures at sea.
constexpr char kLevelKey[] = "sailIcon";
constexpr char kBowUpKey[] = "sailUpIcon";

// A type must name both pictures: with only one it gets the brig for both, so level and bow up
// show the same ship. Null counts as having none.
bool hasOwnPictures(const Ship* ship) {
    return ship && ship->m_shipType.isMember(kLevelKey) && ship->m_shipType.isMember(kBowUpKey);
}

}  // namespace

std::string levelPicture(const Ship* ship) {
    return hasOwnPictures(ship) ? json::asString(ship->m_shipType, kLevelKey) : kPlainLevel;
}

std::string bowUpPicture(const Ship* ship) {
    return hasOwnPictures(ship) ? json::asString(ship->m_shipType, kBowUpKey) : kPlainBowUp;
}

const Ship* sailing() {
    return thePlayer().currentDock().m_usingShip;
}

}  // namespace ship_at_sea
