// Power, food and endurance: the parts of the wallet that have a maximum and come back with time.
#pragma once

#include "server/model/Wallet.h"

namespace server {

inline constexpr int kMaxPower = 100;
/// Of food, and of endurance.
inline constexpr int kMaxShipSupply = 200;

class Supplies {
public:
    explicit Supplies(Command& command) : m_command(command) {}

    /// Adds up to `amount` without going beyond the maximum, and returns how much that was.
    int topUp(Currency currency, int amount);
    void refill(Currency currency);

    /// Credits the time that has passed. Runs before every command.
    void recover();

    /// Gold for the next purchase of the day.
    int powerPrice() const;
    int shipSupplyPrice() const;

    /// Puts the maxima, the prices and the two countdowns into the reply.
    void send();

private:
    Command& m_command;
};

}  // namespace server
