/*
 * Stores the reply text of an account's requests under a digest of the URL, and gives it back
 * parsed when the same URL comes again. Storing also trims the account's older rows, so the table
 * stays bounded per account.
 */
#include "server/ReplyArchive.h"

#include "server/Database.h"
#include "server/Records.h"
#include "server/Secrets.h"

namespace server {
namespace {

/// More than one, because requests queued behind a failed one are sent while the player reads the retry box.
constexpr int kRepliesKept = 32;

}  // namespace

std::optional<Json::Value> ReplyArchive::find(std::int64_t account, std::string_view url) {
    Rows rows = m_database.query("SELECT reply FROM replies WHERE account = ? AND request_hash = ?", account,
                                 secrets::digest(url));
    if (!rows.next()) return std::nullopt;
    return parseRecord(rows.text(0), "a stored reply");
}

void ReplyArchive::store(std::int64_t account, std::string_view url, const std::string& replyText) {
    m_database.execute("INSERT INTO replies (account, request_hash, reply) VALUES (?, ?, ?)", account,
                       secrets::digest(url), replyText);
    // Skips the 32 highest serials and deletes the rest. SQLite takes an OFFSET only behind a
    // LIMIT, and -1 means no limit. With 33 rows after the insert, just the lowest serial goes.
    m_database.execute(
        "DELETE FROM replies WHERE serial IN "
        "(SELECT serial FROM replies WHERE account = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        account, kRepliesKept);
}

void ReplyArchive::clear(std::int64_t account) {
    m_database.execute("DELETE FROM replies WHERE account = ?", account);
}

}  // namespace server
