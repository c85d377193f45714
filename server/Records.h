// Records of the saved game that cannot be read: a text that is not JSON, or JSON whose contents do not fit
// the tables. Such a record is damage, like a damaged page of the file, and keeps out only what needs it.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "protocol/BlockCodec.h"
#include "server/Database.h"
#include "server/Refusal.h"

namespace server {

/// A storage fault: the reply names the saved game's file, since asking again would fail again.
class DamagedRecord : public DatabaseError {
public:
    /// `record` names it for the log, such as "role 12" or "the shared document arena".
    DamagedRecord(const std::string& record, const std::string& why);

    const std::string& record() const { return m_record; }

private:
    std::string m_record;
};

/// The most that a shared document's text holds, far beyond what any holds and far below what would strain
/// the reader.
inline constexpr std::size_t kMostRecordBytes = 4 << 20;
/// The most that a role's record holds: no more than a reply carries, since the login reply sends nearly all
/// of it.
inline constexpr std::size_t kMostRoleBytes = protocol::kMaxReplySize;

/// A record's text as JSON. Throws `DamagedRecord` for a text that is not JSON, is nested too deep or longer
/// than `mostBytes`, or holds a text or a key that is not UTF-8.
Json::Value parseRecord(const std::string& text, const std::string& record,
                        std::size_t mostBytes = kMostRecordBytes);

/// The refusal of a request that names a role that is not there, such as a friend who has left: not a
/// damaged record.
struct MissingRole : Refusal {};

/// Calls `read`, which reads `record` and nothing that a request names, and turns what tells that the record
/// does not fit the tables into `DamagedRecord`: a member of the wrong type, a number written as none, a key
/// that no table has, or a rule that its contents break, such as a cabin or a seat that holds a teammate whom
/// the crew lacks.
void readRecord(const std::string& record, const std::function<void()>& read);

/// Calls `check`, which checks the shape of `record` and nothing else, and turns whatever it finds, also any
/// refusal, into `DamagedRecord`.
void checkRecord(const std::string& record, const std::function<void()>& check);

/// The records that the server has judged sound or written itself, by a digest of their text, so that a
/// record is judged once, when it was changed behind the server's back, and not by every command that reads
/// it. From any thread.
class SoundRecords {
public:
    bool contains(std::int64_t id, std::string_view text) const;
    void add(std::int64_t id, std::string_view text);

private:
    mutable std::mutex m_mutex;
    std::unordered_map<std::int64_t, std::size_t> m_digests;
};

/// Writes a line for each damaged record that is left out, the first time that it is.
class DamageLog {
public:
    explicit DamageLog(std::function<void(const std::string&)> write = {}) : m_write(std::move(write)) {}

    void setWriter(std::function<void(const std::string&)> write) { m_write = std::move(write); }
    void tell(const DamagedRecord& damage);

private:
    std::function<void(const std::string&)> m_write;
    std::set<std::string> m_told;
};

}  // namespace server
