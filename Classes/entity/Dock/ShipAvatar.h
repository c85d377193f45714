// A look that a ship can wear, with the time that it still lasts.
#pragma once

#include <ctime>
#include <string>

#include "Classes/entity/Item.h"

class ShipAvatar : public Item {
public:
    /// `entry` is a row of the ship avatar table.
    ShipAvatar(const Json::Value& entry, int seconds);

    void updateSecond(int seconds);
    /// Takes off the seconds that have passed since the last update.
    void updateSecond();
    /// The days left as shown to the player; a day that has begun counts whole.
    std::string getDays() const;

    int m_secondsLeft;
    std::time_t m_secondsRef;  ///< When m_secondsLeft was last up to date.
};
