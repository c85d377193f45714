// Every statement that the server runs while it answers requests finds its rows through an index, so that a
// request's work does not grow with the number of accounts, roles and replies stored.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "engine/io/Files.h"
#include "protocol/Codes.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "server/Secrets.h"
#include "tests/server/Caller.h"

namespace {

std::mutex g_recording;
std::set<std::string>* g_statements = nullptr;

}  // namespace

// Stands in front of SQLite's own, so that the test sees each statement that the server prepares.
extern "C" int sqlite3_prepare_v2(sqlite3* connection, const char* sql, int bytes, sqlite3_stmt** statement,
                                  const char** tail) {
    using Prepare = int (*)(sqlite3*, const char*, int, sqlite3_stmt**, const char**);
    static const auto prepare = reinterpret_cast<Prepare>(dlsym(RTLD_NEXT, "sqlite3_prepare_v2"));
    {
        const std::scoped_lock lock(g_recording);
        if (g_statements) g_statements->insert(sql);
    }
    return prepare(connection, sql, bytes, statement, tail);
}

namespace server {
namespace {

using namespace protocol;

/// The login's token check tries every session that the server knows, because the client does not say which
/// one signed it; it reads the sessions' ids alone.
const std::set<std::string> kWholeTableReads{"SELECT id FROM sessions ORDER BY serial DESC"};

/// Each line of SQLite's plan for a statement.
std::vector<std::string> planOf(sqlite3* connection, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const std::string explained = "EXPLAIN QUERY PLAN " + sql;
    EXPECT_EQ(sqlite3_prepare_v2(connection, explained.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
    std::vector<std::string> lines;
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    return lines;
}

/// Reads every row of a table, or every role of a game server. The members of one JSON document, which
/// SQLite lists as a virtual table, are no table of the file.
bool readsWholly(const std::string& line) {
    const bool isDocument = line.find("VIRTUAL TABLE") != std::string::npos;
    return (line.starts_with("SCAN ") && !isDocument) || line.ends_with("(realm=?)");
}

/// The smallest or largest value of an index, which SQLite finds at its end.
bool isBound(const std::string& sql) {
    return sql.starts_with("SELECT min(") || sql.starts_with("SELECT max(");
}

class LookupsTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    /// Plays a little on both game servers and through the login server, as players would: Anne creates a
    /// role and deletes it, Bea plays the ready role.
    void play(Caller& anne, Caller& bea) {
        ASSERT_EQ(anne.enter("Anne", 0, "Anne")["roleState"], ROLE_LOGGED_IN);
        for (const char* command : {"openAddFriendUI", "synchData", "getRequestList"})
            EXPECT_EQ(anne.askGame({{"id", command}})["ackMsgFlag"].asInt(), ACK_OK) << command;
        // A retry is answered from the replies kept.
        const std::string retried = anne.gameRequest({{"id", "synchData"}});
        EXPECT_EQ(Caller::get(retried), Caller::get(retried));
        EXPECT_EQ(anne.askGame({{"id", "deleteRole"}})["delSucc"], 1);

        ASSERT_EQ(bea.enter("Bea", 1)["roleState"], ROLE_LOGGED_IN);
        const Json::Value found = bea.askGame({{"id", "openAddFriendUI"}})["ffBeanList"];
        ASSERT_FALSE(found.empty());
        const std::string stranger = found[0]["rid"].asString();
        const Json::Value friends = bea.askGame({{"id", "getRequestList"}})["fBeanList"];
        ASSERT_FALSE(friends.empty());
        const std::string mate = friends[0]["rid"].asString();
        for (const ParamMap& params : std::vector<ParamMap>{
                 {{"id", "findFriends"}, {"findName", "a"}},
                 {{"id", "findFriends"}, {"findName", "nobody"}},
                 {{"id", "friendsReq"}, {"friendRid", stranger}, {"type", "0"}},
                 {{"id", "chat"}, {"friendRid", mate}, {"sentence", "Ahoy"}},
                 {{"id", "world"}, {"sentence", "Ahoy"}},
                 {{"id", "communicate"}},
                 {{"id", "openInteractModel"}},
                 {{"id", "visitFriend"}, {"friendRid", mate}, {"type", "0"}},
                 {{"id", "sendFriendGift"}, {"friendRid", mate}},
                 {{"id", "getFriendInfo"}, {"friendID", mate}},
                 {{"id", "getFightReport"}},
                 {{"id", "findTreasure"}, {"treasureID", "bw_2_3"}},
                 {{"id", "arenaRank"}},
             }) {
            EXPECT_EQ(bea.askGame(params)["ackMsgFlag"].asInt(), ACK_OK) << params.at("id");
        }

        const ParamMap credentials{{"uName", "bea@sea.org"}, {"passWord", "sea-breeze"}};
        ParamMap regist = credentials, login = credentials;
        regist.insert({{"id", "regist"}, {"type", "0"}});
        login.insert({{"id", "login"}, {"type", "2"}});
        EXPECT_EQ(bea.askLogin(regist)["accState"], 0);
        login["uName"] = "BEA@sea.org";
        EXPECT_EQ(bea.askLogin(login)["accState"], 0);
        EXPECT_EQ(bea.askLogin({{"id", "recoveryPwd"}, {"uName", "bea@sea.org"}})["accState"], 0);
    }

    ServerOptions options() const {
        return {.dataFolder = engine::files::fullPath("datas"),
                .databaseFile = m_path,
                .seed = 1,
                .onFault = [](const std::string& fault) { ADD_FAILURE() << fault; }};
    }

    /// A connection of the test's own to the saved game.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> open() const {
        sqlite3* opened = nullptr;
        EXPECT_EQ(sqlite3_open(m_path.c_str(), &opened), SQLITE_OK);
        EXPECT_EQ(defineFunctions(opened), SQLITE_OK);
        return {opened, sqlite3_close};
    }

    /// The first column of the first row.
    std::string valueOf(const char* sql) const {
        const auto connection = open();
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr), SQLITE_OK) << sql;
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
        if (!statement || sqlite3_step(statement) != SQLITE_ROW) return {};
        return reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }

    const std::string m_folder = testing::TempDir() + "keltra-lookups-" + secrets::randomId();
    const std::string m_path = (std::filesystem::create_directories(m_folder), m_folder + "/server.db");
};

TEST_F(LookupsTest, NoRequestReadsAWholeTable) {
    std::set<std::string> statements;
    {
        LocalServer server(options());
        server.listen();
        Caller anne(server.loginUrl()), bea(server.loginUrl());
        {
            const std::scoped_lock lock(g_recording);
            g_statements = &statements;
        }
        play(anne, bea);
        const std::scoped_lock lock(g_recording);
        g_statements = nullptr;
    }

    const auto connection = open();
    std::ostringstream table;
    int lookups = 0;
    for (const std::string& sql : statements) {
        const std::vector<std::string> plan = planOf(connection.get(), sql);
        lookups += !plan.empty();
        for (const std::string& line : plan) {
            table << line << "  |  " << sql << "\n";
            if (!kWholeTableReads.contains(sql) && !isBound(sql)) EXPECT_FALSE(readsWholly(line)) << sql;
        }
    }
    std::cout << table.str();
    EXPECT_GT(lookups, 20) << "The requests ran fewer statements than they should.";
}

/// bare_name() as it was before look-alikes of other scripts were folded: names without hidden characters
/// are their own bare form.
void earlierBareName(sqlite3_context* context, int, sqlite3_value** values) {
    sqlite3_result_value(context, values[0]);
}

TEST_F(LookupsTest, ASavedGameOfAnEarlierVersionIsBroughtUpToDate) {
    {
        LocalServer server(options());
        server.listen();
        ASSERT_EQ(Caller(server.loginUrl()).enter("Bea", 1)["roleState"], ROLE_LOGGED_IN);
        ASSERT_EQ(Caller(server.loginUrl()).enter("Anne", 0, "Anne")["roleState"], ROLE_LOGGED_IN);
        ASSERT_EQ(Caller(server.loginUrl()).enter("Asa", 0, "Asa")["roleState"], ROLE_LOGGED_IN);
    }
    // The file as it was before roles had a level and holdings of their own, and before the indexes, with
    // names that an earlier version let in beside a look-alike and indexed in its earlier bare form.
    const char* earlier = R"sql(
        DROP TABLE holdings;
        DROP INDEX accounts_by_name; DROP INDEX sessions_by_account; DROP INDEX replies_by_account;
        DROP INDEX roles_by_account; DROP INDEX roles_by_name; DROP INDEX roles_by_level;
        ALTER TABLE roles DROP COLUMN level;
        PRAGMA user_version = 0;
    )sql";
    const char* lookAlike = "UPDATE roles SET name = '\u0410nne' WHERE name = 'Anne'";  // a Cyrillic A
    const char* angstrom = "UPDATE roles SET name = '\u212Bsa' WHERE name = 'Asa'";
    // Records that cannot be read, which the gate that reads them judges, not the upgrade.
    const char* damaged =
        "UPDATE roles SET state = 'not JSON' WHERE name = 'Anouk';"
        "UPDATE roles SET state = json_set(state, '$.lasting.treasureSet', json('[\"none\"]')) "
        "WHERE name = 'Barnaby';";
    {
        const auto connection = open();
        ASSERT_EQ(
            sqlite3_create_function_v2(connection.get(), "bare_name", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                       nullptr, earlierBareName, nullptr, nullptr, nullptr),
            SQLITE_OK);
        for (const char* sql : {earlier, lookAlike, angstrom, damaged})
            ASSERT_EQ(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    LocalServer server(options());
    server.listen();
    Caller bea(server.loginUrl());
    ASSERT_EQ(bea.enter("Bea", 1)["roleState"], ROLE_LOGGED_IN);
    EXPECT_FALSE(bea.askGame({{"id", "findTreasure"}, {"treasureID", "bw_2_3"}})["roleList"].empty());
    const Json::Value found = bea.askGame({{"id", "openAddFriendUI"}})["ffBeanList"];
    ASSERT_FALSE(found.empty());
    EXPECT_GT(found[0]["level"].asInt(), 1) << "The captains nearest to the ready role are no beginners.";
    EXPECT_EQ(valueOf("SELECT count(*) FROM roles "
                      "WHERE level != json_extract(CASE WHEN json_valid(state) THEN state END, '$.level')"),
              "0");
    EXPECT_EQ(Caller(server.loginUrl()).enter("Cara", 0, "Anne")["roleState"], ROLE_REFUSED)
        << "The name stored before is found in its new bare form.";
    EXPECT_EQ(Caller(server.loginUrl()).enter("Dora", 0, "\u00C5sa")["roleState"], ROLE_REFUSED)
        << "A name stored with the angstrom sign is found as the letter A with a ring.";
    EXPECT_EQ(valueOf("PRAGMA user_version"), "4");
}

TEST_F(LookupsTest, NamesIndexedInTheLastVersionsBareFormAreFoundInTheNewOne) {
    {
        LocalServer server(options());
        server.listen();
        ASSERT_EQ(Caller(server.loginUrl()).enter("Asa", 0, "Asa")["roleState"], ROLE_LOGGED_IN);
    }
    // The last version kept the angstrom sign as it was in the bare form of a name.
    {
        const auto connection = open();
        ASSERT_EQ(
            sqlite3_create_function_v2(connection.get(), "bare_name", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                       nullptr, earlierBareName, nullptr, nullptr, nullptr),
            SQLITE_OK);
        const char* lastVersion =
            "UPDATE roles SET name = '\u212Bsa' WHERE name = 'Asa';"
            "REINDEX roles_by_bare_name;"
            "PRAGMA user_version = 3;";
        ASSERT_EQ(sqlite3_exec(connection.get(), lastVersion, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    LocalServer server(options());
    server.listen();
    EXPECT_EQ(Caller(server.loginUrl()).enter("Dora", 0, "\u00C5sa")["roleState"], ROLE_REFUSED);
}

}  // namespace
}  // namespace server
