#include "server/model/Supplies.h"

#include <algorithm>

#include "server/model/Ledger.h"

namespace server {
namespace {

struct Recovery {
    const char* countdownKey;
    int period;
    int amount;
    std::vector<Currency> currencies;
};

/// The client's dock counts the second of these along by itself.
const Recovery kRecoveries[] = {
    {"recoverTime", 360, 1, {Currency::Power}},
    {"shipRecoverTime", 600, 5, {Currency::Food, Currency::Endurance}},
};

constexpr int kPowerPriceStep = 20;
constexpr int kShipSupplyPriceStep = 10;

int maximum(Currency currency) {
    return currency == Currency::Power ? kMaxPower : kMaxShipSupply;
}

/// When the period that is running began.
Field<std::int64_t> periodStart(Command& command, const Recovery& recovery) {
    Json::Value& start = command.state()["recovery"][recovery.countdownKey];
    // A start before the epoch counts from it, so that the time since stays within 64 bits.
    if (start.isNull() || start.asInt64() > command.nowSeconds()) start = command.nowSeconds();
    if (start.asInt64() < 0) start = 0;
    return Field<std::int64_t>(start);
}

}  // namespace

int Supplies::topUp(Currency currency, int amount) {
    Wallet wallet(m_command);
    const int added =
        std::max(0, std::min(amount, saturated(std::int64_t{maximum(currency)} - wallet.balance(currency))));
    wallet.grant(currency, added);
    return added;
}

void Supplies::refill(Currency currency) {
    topUp(currency, maximum(currency));
}

void Supplies::recover() {
    for (const Recovery& recovery : kRecoveries) {
        Field<std::int64_t> start = periodStart(m_command, recovery);
        const std::int64_t periods = (m_command.nowSeconds() - start.get()) / recovery.period;
        start += periods * recovery.period;
        // A recovery made here is told with the time to the next, so that a client that counts along starts
        // its count anew instead of adding the same amount once more.
        if (periods > 0) {
            m_command.reply()[recovery.countdownKey] =
                static_cast<int>(start.get() + recovery.period - m_command.nowSeconds());
        }
        for (const Currency currency : recovery.currencies) {
            topUp(currency, saturated(periods * recovery.amount));
        }
    }
}

int Supplies::powerPrice() const {
    return saturated((Ledger::today(m_command).number("powerSupTimes") + std::int64_t{1}) * kPowerPriceStep);
}

int Supplies::shipSupplyPrice() const {
    return saturated((Ledger::today(m_command).number("foodSupTimes") + std::int64_t{1}) *
                     kShipSupplyPriceStep);
}

void Supplies::send() {
    Json::Value& reply = m_command.reply();
    merge(reply, object({
                     {"powerMaxA", kMaxPower},
                     {"foodMax", kMaxShipSupply},
                     {"enduMax", kMaxShipSupply},
                     {"supCostP", powerPrice()},
                     {"supCostE", shipSupplyPrice()},
                     // The supply depot knows the ship's supplies as energy.
                     {"energyA", Wallet(m_command).balance(Currency::Food)},
                     {"energyMaxA", kMaxShipSupply},
                     {"energySupTimes", Ledger::today(m_command)["foodSupTimes"]},
                 }));
    for (const Recovery& recovery : kRecoveries) {
        const std::int64_t end = periodStart(m_command, recovery).get() + recovery.period;
        reply[recovery.countdownKey] = saturated(end - m_command.nowSeconds());
    }
}

}  // namespace server
