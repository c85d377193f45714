#include "server/model/Ledger.h"

#include <cstdint>
#include <ctime>
#include <stdexcept>

namespace server {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

Ledger::Ledger(Command& command, const char* section)
    : m_command(command),
      m_defaults(command.tables().record("role_start", section)),
      m_values(command.state()[section]) {}

Ledger Ledger::lasting(Command& command) {
    return {command, "lasting"};
}

Ledger Ledger::today(Command& command) {
    Ledger ledger(command, "today");
    // Resetting on first use also covers the roles that only other players' commands touch.
    if (Field<int> day(command.state()["day"]); isPastDay(day, dayNumber(command))) {
        day = dayNumber(command);
        ledger.m_values.clear();
    }
    return ledger;
}

Json::Value& Ledger::operator[](const std::string& key) {
    if (!m_defaults.isMember(key)) throw std::logic_error("role_start does not declare " + key);
    if (!m_values.isMember(key)) m_values[key] = m_defaults[key];
    return m_values[key];
}

void Ledger::spend(const std::string& key) {
    require(number(key) > 0, "no " + key + " left");
    number(key) -= 1;
}

void Ledger::send(std::initializer_list<const char*> keys) {
    for (const char* key : keys) m_command.reply()[key] = (*this)[key];
}

void Ledger::sendAll() {
    // A member that role_start does not declare is none of the ledger's, and the client knows it by no name.
    const Json::Value& values = m_values;
    for (const std::string& key : m_defaults.getMemberNames())
        m_command.reply()[key] = values.isMember(key) ? values[key] : m_defaults[key];
}

bool isPastDay(int storedDay, int today) {
    constexpr int kDaysAheadWaitedFor = 1;
    return storedDay < today || std::int64_t{storedDay} - today > kDaysAheadWaitedFor;
}

int dayNumber(const Command& command) {
    const std::time_t now = command.nowSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>((now + local.tm_gmtoff) / kSecondsPerDay);
}

}  // namespace server
