#include "server/Records.h"

#include <json/value.h>

#include <stdexcept>
#include <string_view>

#include "server/JsonText.h"
#include "server/Refusal.h"
#include "server/Utf8.h"

namespace server {
namespace {

/// Far beyond what any record holds (a role's is six deep), and far below what would strain the reader or
/// the replies.
constexpr int kMostDepth = 24;

/// On one line, as the log has it.
std::string oneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\n';
        if (!space || !line.ends_with(' ')) line += space ? ' ' : c;
    }
    while (line.ends_with(' ')) line.pop_back();
    return line;
}

/// Why the value is no record's: nested too deep, or a text or a key that is not UTF-8. Empty when it is
/// sound.
std::string flawOf(const Json::Value& value, int depth) {
    if (depth > kMostDepth) return "it is nested more than " + std::to_string(kMostDepth) + " deep";
    if (value.isString() && !decodeUtf8(value.asString())) return "a text is not UTF-8";
    if (!value.isObject() && !value.isArray()) return "";
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (value.isObject() && !decodeUtf8(member.name())) return "a key is not UTF-8";
        if (std::string flaw = flawOf(*member, depth + 1); !flaw.empty()) return flaw;
    }
    return "";
}

}  // namespace

DamagedRecord::DamagedRecord(const std::string& record, const std::string& why)
    : DatabaseError("the saved game's record of " + record + " cannot be read, and is left as it is: " + why,
                    kDamaged),
      m_record(record) {}

Json::Value parseRecord(const std::string& text, const std::string& record, std::size_t mostBytes) {
    if (text.size() > mostBytes) throw DamagedRecord(record, "it is larger than any record");
    Json::Value value;
    try {
        value = parseJsonText(text, "it");
    } catch (const std::exception& error) {
        // Also what the reader throws of its own, such as for a text nested deeper than it goes.
        throw DamagedRecord(record, oneLine(error.what()));
    }
    if (const std::string flaw = flawOf(value, 0); !flaw.empty()) throw DamagedRecord(record, flaw);
    return value;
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

void checkRecord(const std::string& record, const std::function<void()>& check) {
    try {
        readRecord(record, check);
    } catch (const DamagedRecord&) {
        throw;
    } catch (const Refusal& refusal) {
        throw DamagedRecord(record, refusal.reply["reason"].asString());
    } catch (const std::length_error& error) {
        throw DamagedRecord(record, error.what());
    }
}

bool SoundRecords::contains(std::int64_t id, std::string_view text) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_digests.find(id);
    return found != m_digests.end() && found->second == std::hash<std::string_view>{}(text);
}

void SoundRecords::add(std::int64_t id, std::string_view text) {
    const std::lock_guard lock(m_mutex);
    m_digests[id] = std::hash<std::string_view>{}(text);
}

void DamageLog::tell(const DamagedRecord& damage) {
    if (m_write && m_told.insert(damage.record()).second) m_write(damage.what());
}

}  // namespace server
