// All that a role spends and earns by the number. Every change goes into the reply under the name by which
// the client takes it over, so no rule sends a balance itself.
#pragma once

#include "server/Command.h"

namespace server {

enum class Currency { Silver, Gold, Prestige, Power, Food, Endurance };

class Wallet {
public:
    explicit Wallet(Command& command) : m_command(command) {}

    int balance(Currency currency) const;
    bool canAfford(Currency currency, std::int64_t price) const { return price <= balance(currency); }

    /// Refuses the command when the balance is too low or the price is negative.
    void charge(Currency currency, std::int64_t price);

    /// Takes as much of `amount` as there is, and returns how much that was.
    int drain(Currency currency, int amount);

    void grant(Currency currency, std::int64_t amount);
    void set(Currency currency, int amount);

    void sendAll();

private:
    Command& m_command;
};

}  // namespace server
