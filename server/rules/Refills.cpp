// What gold buys a few times a day, as the VIP level allows: power, ship supplies and arena fights.
#include "server/Rules.h"
#include "server/StoredNumbers.h"
#include "server/model/Captain.h"
#include "server/model/Ledger.h"
#include "server/model/Supplies.h"

namespace server {
namespace {

enum SupplyType { kShipSupplies = 0, kPower = 1 };

constexpr int kArenaFightPriceStep = 10;

/// Pays for one purchase and counts it. Declines once the day's allowance, a column of vip_power, is used up.
void purchase(Command& command, const char* counter, const char* allowance, int price) {
    Ledger today = Ledger::today(command);
    if (today.number(counter) >= Captain(command).vipPower(allowance)) decline("fail", 1);
    Wallet(command).charge(Currency::Gold, price);
    today.number(counter) += 1;
    today.send({counter});
}

void energySupply(Command& command) {
    Supplies supplies(command);
    if (command.params().integer("type", kShipSupplies, kPower) == kPower) {
        purchase(command, "powerSupTimes", "power", supplies.powerPrice());
        supplies.refill(Currency::Power);
    } else {
        purchase(command, "foodSupTimes", "food", supplies.shipSupplyPrice());
        supplies.refill(Currency::Food);
        supplies.refill(Currency::Endurance);
    }
    supplies.send();
}

void arenaSupply(Command& command) {
    const int count = command.params().count("count");
    Ledger today = Ledger::today(command);
    if (count > std::int64_t{Captain(command).vipPower("jjc")} - today.number("arenaSupTimes").get())
        decline("fail", 1);
    for (int bought = 0; bought < count; ++bought) {
        const std::int64_t nth = today.number("arenaSupTimes") + std::int64_t{1};
        purchase(command, "arenaSupTimes", "jjc", saturated(nth * kArenaFightPriceStep));
    }
    today.number("restArTimes") += count;
    today.send({"restArTimes"});
}

const Commands kCommands{{"energySupply", energySupply}, {"arenaSupply", arenaSupply}};

}  // namespace
}  // namespace server
