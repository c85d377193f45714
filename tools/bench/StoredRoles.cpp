#include "tools/bench/StoredRoles.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "server/Database.h"

namespace bench {
namespace {

/// The levels over which the stored roles spread, as the players of a live server would.
constexpr int kLevelsPlayed = 60;

}  // namespace

// Creating them through requests would take hours.
void storeRoles(const std::string& file, const std::string& model, int count) {
    sqlite3* opened = nullptr;
    const bool open = sqlite3_open(file.c_str(), &opened) == SQLITE_OK;
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    // The indexes of names use the server's own function, which every connection that writes needs.
    if (!open || server::defineFunctions(connection.get()) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot open the roles: ") + sqlite3_errmsg(connection.get()));
    const std::string sql =
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(count) +
        ") INSERT INTO accounts (uid) SELECT 'stored-' || i FROM n;"
        "INSERT INTO roles (realm, account, name, level, state) "
        "SELECT realm, a.id, 'Crew' || a.id, 1 + a.id % " +
        std::to_string(kLevelsPlayed) + ", json_set(state, '$.name', 'Crew' || a.id, '$.level', 1 + a.id % " +
        std::to_string(kLevelsPlayed) +
        ") FROM accounts a, roles r WHERE a.uid LIKE 'stored-%' AND r.id = " + model +
        ";"
        "COMMIT;";
    if (sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot store the roles: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace bench
