#include "server/Records.h"

#include <json/value.h>

#include <stdexcept>
#include <string_view>

#include "server/JsonText.h"
#include "server/Refusal.h"

namespace server {

DamagedRecord::DamagedRecord(const std::string& record, const std::string& why)
    : DatabaseError("the saved game's record of " + record + " cannot be read, and is left as it is: " + why,
                    kDamaged),
      m_record(record) {}

Json::Value parseRecord(const std::string& text, const std::string& record) {
    try {
        return parseJsonText(text, "it");
    } catch (const std::runtime_error& error) {
        // On one line, as the log has it.
        std::string why;
        for (const char c : std::string_view(error.what())) {
            const bool space = c == ' ' || c == '\n';
            if (!space || !why.ends_with(' ')) why += space ? ' ' : c;
        }
        while (why.ends_with(' ')) why.pop_back();
        throw DamagedRecord(record, why);
    }
}

void readRecord(const std::string& record, const std::function<void()>& read) {
    try {
        read();
    } catch (const Json::Exception& error) {
        throw DamagedRecord(record, error.what());
    } catch (const std::invalid_argument& error) {
        throw DamagedRecord(record, std::string("a number is none: ") + error.what());
    } catch (const std::out_of_range& error) {
        throw DamagedRecord(record, std::string("a number or place is out of range: ") + error.what());
    } catch (const MissingRole&) {
        throw;
    } catch (const Refusal& refusal) {
        // Nothing but the record is read, so a lookup or a rule that fails fails on what it holds. A decline
        // and a request to ask again are no such failure.
        const Json::Value& code = refusal.reply["ackMsgFlag"];
        if (code != protocol::ACK_BAD_PARAMETER && code != protocol::ACK_NOT_ALLOWED) throw;
        throw DamagedRecord(record, refusal.reply["reason"].asString());
    }
}

void DamageLog::tell(const DamagedRecord& damage) {
    if (m_write && m_told.insert(damage.record()).second) m_write(damage.what());
}

}  // namespace server
