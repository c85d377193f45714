/*
 * Keeps the balances under "wallet" in the command's state, where a missing one reads as 0.
 * `charge`, `drain` and `grant` check or limit the amount and leave the writing to `set`.
 */
#include "server/model/Wallet.h"

#include <algorithm>

#include "server/StoredNumbers.h"

namespace server {
namespace {

/// In the order of `Currency`.
constexpr const char* kKeys[] = {"coin", "money", "prestige", "powerA", "food", "endu"};

const char* keyOf(Currency currency) {
    return kKeys[static_cast<int>(currency)];
}

}  // namespace

int Wallet::balance(Currency currency) const {
    return m_command.state()["wallet"][keyOf(currency)].asInt();
}

void Wallet::charge(Currency currency, std::int64_t price) {
    require(price >= 0, "a price cannot be negative");
    if (!canAfford(currency, price)) {
        refuse(protocol::ACK_CANNOT_AFFORD, std::string("not enough ") + keyOf(currency));
    }
    set(currency, balance(currency) - static_cast<int>(price));
}

int Wallet::drain(Currency currency, int amount) {
    // With 30 held, an `amount` of 50 takes 30. A negative `amount` passes through here and is
    // refused by `charge`.
    const int taken = std::min(amount, balance(currency));
    charge(currency, taken);
    return taken;
}

void Wallet::grant(Currency currency, std::int64_t amount) {
    require(amount >= 0, "a gain cannot be negative");
    set(currency, static_cast<int>(std::min<std::int64_t>(balance(currency) + amount, kLargestCount)));
}

void Wallet::set(Currency currency, int amount) {
    // An unchanged balance is not put into the reply; `sendAll` sends every balance, changed or
    // not.
    if (amount == balance(currency)) return;
    m_command.state()["wallet"][keyOf(currency)] = amount;
    m_command.reply()[keyOf(currency)] = amount;
}

void Wallet::sendAll() {
    for (const char* key : kKeys) m_command.reply()[key] = m_command.state()["wallet"][key].asInt();
}

}  // namespace server
