// The picture of a ship under sail, on a voyage's grid and on the charts: its type's own, level or bow up.
#pragma once

#include <string>

class Ship;

namespace ship_at_sea {

/// The plain brig's, for no ship or a type without pictures of its own.
inline constexpr char kPlainLevel[] = "quest_ship.png";
inline constexpr char kPlainBowUp[] = "quest_ship1.png";

std::string levelPicture(const Ship* ship);
std::string bowUpPicture(const Ship* ship);

/// The ship that the player sails now, if any: a loaned one until the role's own takes its berth.
const Ship* sailing();

}  // namespace ship_at_sea
