// The counters and lists that a role keeps under the protocol's own names and that the login reply sends as
// they stand. The table role_start declares each with its first value, so a new one needs no code and no
// migration.
#pragma once

#include "server/Command.h"
#include "server/model/Document.h"

namespace server {

class Ledger {
public:
    /// What lasts: "mission", "bestOcean", "clientSet", "treasureSet"...
    static Ledger lasting(Command& command);

    /// What starts afresh at local midnight: "robTimes", "fortuneCatTimes", "doneJyList"...
    static Ledger today(Command& command);

    /// Throws `std::logic_error` for a key that role_start does not declare.
    Json::Value& operator[](const std::string& key);
    Field<int> number(const std::string& key) { return Field<int>((*this)[key]); }

    /// Takes one off a counter of things left; refuses the command when none is.
    void spend(const std::string& key);

    /// Copies these members, or all that role_start declares, into the reply.
    void send(std::initializer_list<const char*> keys);
    void sendAll();

private:
    Ledger(Command& command, const char* section);

    Command& m_command;
    const Json::Value& m_defaults;
    Json::Value& m_values;
};

/// The local calendar day of the command, counted from 1970.
int dayNumber(const Command& command);

/// Whether what a role counts for the stored day starts afresh today: a day before today, or more than a day
/// after it. A clock moved back by up to a day, or a move across time zones, is waited for; a day further
/// ahead would keep the counters from ever starting afresh.
bool isPastDay(int storedDay, int today);

}  // namespace server
