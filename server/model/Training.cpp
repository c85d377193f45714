/*
 * Counts who is training and sells further places, for crew and fleet alike; the prefix "t" or
 * "st" selects the keys in ledger and reply. The trainees are gathered once, when the object is
 * made, so one made before a training starts does not show it, while places are read from the
 * ledger on each call.
 */
#include "server/model/Training.h"

#include "server/StoredNumbers.h"
#include "server/model/Crew.h"
#include "server/model/Fleet.h"
#include "server/model/Ledger.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

constexpr int kPlacePriceStep = 50;

template <class Trainee>
Json::Value secondsLeftById(const std::vector<Trainee>& all) {
    Json::Value left(Json::objectValue);
    for (const Trainee& trainee : all) {
        // Zero seconds left are skipped, since the size of this list is the number of places in
        // use.
        if (const int seconds = trainee.trainingSecondsLeft()) left[trainee.id()] = seconds;
    }
    return left;
}

}  // namespace

Training Training::ofCrew(Command& command) {
    return {command, "t", secondsLeftById(Crew(command).all())};
}

Training Training::ofFleet(Command& command) {
    return {command, "st", secondsLeftById(Fleet(command).all())};
}

int Training::places() const {
    return Ledger::lasting(m_command).number(m_prefix + "MaxCount");
}

int Training::placePrice() const {
    return saturated(std::int64_t{kPlacePriceStep} * places());
}

void Training::buyPlace() {
    Ledger ledger = Ledger::lasting(m_command);
    require(places() < ledger.number(m_prefix + "MaxLimitCount"), "there are no more places");
    // The price depends on the count, so charging comes first: with 3 places the next costs 150,
    // and the one after it 200.
    Wallet(m_command).charge(Currency::Gold, placePrice());
    ledger.number(m_prefix + "MaxCount") += 1;
}

void Training::send() {
    Json::Value& reply = m_command.reply();
    reply[m_prefix + "List"] = m_trainees;
    reply[m_prefix + "UseCount"] = static_cast<int>(m_trainees.size());
    reply[m_prefix + "MaxCount"] = places();
    reply[m_prefix + "NextMoney"] = placePrice();
}

}  // namespace server
