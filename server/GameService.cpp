#include "server/GameService.h"

#include <algorithm>
#include <limits>

#include "protocol/BlockCodec.h"
#include "server/Database.h"
#include "server/JsonText.h"
#include "server/Names.h"
#include "server/Rules.h"
#include "server/StoredNumbers.h"
#include "server/Utf8.h"
#include "server/model/Experience.h"
#include "server/model/RoleRecord.h"

namespace server {

using namespace protocol;

namespace {

constexpr std::size_t kMaxRoleNameBytes = 15;
constexpr int kDefaultPicture = 1;
constexpr std::int64_t kDeletionPauseMs = 10LL * 24 * 60 * 60 * 1000;
/// Unknown sessions asked for at once, and how soon another may be. At twenty a minute, finding one of the
/// sessions that an account keeps among the 2^31 numbers takes years.
constexpr double kMostGuesses = 20;
constexpr std::int64_t kGuessRegrowsMs = 3'000;

std::string readyRoleName(const Account& account) {
    return account.id == 1 ? "Morgan" : "Morgan" + std::to_string(account.id);
}

bool isRoleName(const std::string& name) {
    const auto isAllowed = [](unsigned char byte) {
        return std::isalnum(byte) || byte == '_' || byte == '`' || byte > 127;
    };
    return !name.empty() && name.size() <= kMaxRoleNameBytes && std::ranges::all_of(name, isAllowed) &&
           names::isVisible(name);
}

/// The client's count of its requests since its start, which signs them.
int requestNumber(const Params& params) {
    return params.integer("HttpID", 1, std::numeric_limits<int>::max());
}

/// A reply that the client cannot unpack must not be acknowledged, or the player would pay for nothing.
void checkSize(const std::string& replyText) {
    if (replyText.size() > kMaxReplySize) throw std::length_error("the reply is too large for the client");
}

/// The mark that the server's characters have been seeded.
void checkOpened(const Json::Value& opened, Realm&, const Tables&) {
    require(opened.isBool() && opened.asBool(), "it is no mark");
}
const SharedDocument kOpened{"opened", checkOpened};

Json::Value acceptedReply(const char* key, int value) {
    Json::Value reply;
    reply["ackMsgFlag"] = ACK_OK;
    reply[key] = value;
    return reply;
}

}  // namespace

GameService::GameService(Database& database, const Tables& tables, Random& random, TokenKeys keys,
                         std::function<std::int64_t()> clock)
    : m_database(database),
      m_tables(tables),
      m_random(random),
      m_keys(keys),
      m_clock(std::move(clock)),
      m_accounts(database),
      m_replies(database),
      m_guesses(kMostGuesses, kGuessRegrowsMs) {}

Json::Value GameService::answer(RealmId realmId, const std::string& url, const Params& params) {
    checkToken(params);
    const Account account = checkSession(params);
    const std::string& name = params.text("id");
    Realm realm = realmOf(realmId);
    if (name == "login") return login(realm, account, params);

    if (auto repeated = m_replies.find(account.id, url)) return *repeated;
    if (requestNumber(params) == 1) m_replies.clear(account.id);

    Role* role = realm.findRoleOfAccount(account.id);
    if (!role || role->id != params.text("rid"))
        refuse(ACK_WRONG_ROLE, "the role does not belong to the session");

    const Json::Value reply = name == "checkBind"    ? acceptedReply("bound", !account.name.empty())
                              : name == "deleteRole" ? deleteRole(realm, *role, account)
                                                     : runCommand(realm, *role, params);
    const std::string text = toJsonText(reply);
    checkSize(text);
    realm.save();
    m_replies.store(account.id, url, text);
    return reply;
}

Json::Value GameService::execute(const std::string& roleId, const Params& params) {
    Realm realm = realmOf(realmOfRole(roleId));
    Json::Value reply = runCommand(realm, realm.role(roleId), params);
    realm.save();
    return reply;
}

void GameService::edit(const std::string& roleId, const std::function<void(Command&)>& change) {
    Realm realm = realmOf(realmOfRole(roleId));
    Command command = makeCommand(realm, realm.role(roleId));
    change(command);
    realm.save();
}

void GameService::tryOut(const std::string& roleId, const std::function<void(Command&)>& change) {
    Realm realm = realmOf(realmOfRole(roleId));
    Command command = makeCommand(realm, realm.role(roleId));
    change(command);
}

std::string GameService::ensureRole(RealmId realmId, const Account& account, const std::string& name,
                                    bool skipFirstSteps) {
    // One that is there is not read, so that its record may be damaged as well.
    if (Rows row =
            m_database.query("SELECT id FROM roles WHERE realm = ? AND account = ?", realmId, account.id);
        row.next()) {
        return std::to_string(row.integer(0));
    }
    Realm realm = realmOf(realmId);
    const Role& role = realmId == REALM_READY
                           ? createReadyRole(realm, account)
                           : createRole(realm, account, name, kDefaultPicture, skipFirstSteps);
    realm.save();
    return role.id;
}

Json::Value GameService::describeRole(RealmId realmId, const Account& account) {
    Realm realm = realmOf(realmId);
    Json::Value summary;
    const Role* role = nullptr;
    try {
        role = realm.findRoleOfAccount(account.id);
    } catch (const DamagedRecord&) {
        // The list is shown from what the table of roles holds beside the record, so that the player can
        // still play on the other server; entering this one is refused with the file.
        // Those columns may be damaged too: a name that cannot be shown is left out, and a level is one of
        // the table's.
        Rows row = m_database.query("SELECT name, level FROM roles WHERE realm = ? AND account = ?", realmId,
                                    account.id);
        row.next();
        const std::string name = row.text(0);
        const bool isShown = decodeUtf8(name) && names::columns(name) <= names::kLongestName;
        summary["name"] = isShown ? name : "";
        summary["imgID"] = kDefaultPicture;
        summary["level"] = static_cast<int>(
            std::clamp<std::int64_t>(row.integer(1), 1, topLevel(m_tables, Experience::kPeople.table)));
        return summary;
    }
    if (role) {
        for (const char* key : {"name", "imgID", "level"}) summary[key] = role->state[key];
    } else if (realmId == REALM_READY) {
        // The ready role is only made when the account first enters, but the list promises it already.
        summary["name"] = readyRoleName(account);
        summary["imgID"] = kDefaultPicture;
        summary["level"] = kReadyRoleLevel;
    }
    return summary;
}

void GameService::checkToken(const Params& params) {
    const std::string& name = params.text("id");
    const auto fits = [&](std::optional<std::int32_t> session) {
        return params.identifier("token") == gameToken(m_keys, name, requestNumber(params), session);
    };
    // A login is signed with the session in which the client last played, which it does not name, or with
    // none.
    const bool valid = name == "login"
                           ? fits(std::nullopt) || std::ranges::any_of(m_accounts.allSessions(), fits)
                           : fits(params.identifier("sessionID"));
    if (!valid) refuse(ACK_BAD_TOKEN, "wrong token");
}

std::optional<Account> GameService::findSession(std::int32_t session) {
    if (!m_guesses.hasOne(m_clock())) refuse(ACK_RETRY, "too many unknown sessions of late");

    auto account = m_accounts.findBySession(session);
    if (!account) m_guesses.spend();
    return account;
}

Account GameService::checkSession(const Params& params) {
    auto account = findSession(params.identifier("sessionID"));
    if (!account) refuse(ACK_BAD_SESSION, "unknown session");
    return std::move(*account);
}

Json::Value GameService::login(Realm& realm, const Account& account, const Params& params) {
    if (params.text("uid") != account.uid) refuse(ACK_BAD_SESSION, "the session belongs to another account");

    Role& role = roleForLogin(realm, account, params);
    Command command = makeCommand(realm, role, params);
    // A login names nothing that a table looks up, so a lookup that fails is of what the role's record holds.
    readRecord("role " + role.id, [&] {
        runHooks(Moment::BeforeCommand, command);
        // The login reply tells the whole state, so the news that led up to it would be applied twice.
        command.as(role).finish();
        runHooks(Moment::Login, command);
    });
    command.reply()["roleState"] = ROLE_LOGGED_IN;
    command.reply()["rid"] = role.id;

    Json::Value reply = command.finish();
    // The login sends the whole record and names nothing else, so a reply that the client cannot take in
    // tells of a record that holds more than any of the game's.
    try {
        checkSize(toJsonText(reply));
    } catch (const std::length_error& error) {
        throw DamagedRecord("role " + role.id, error.what());
    }
    realm.save();
    m_accounts.setLastRealm(account, realm.id());
    m_replies.clear(account.id);
    return reply;
}

Role& GameService::roleForLogin(Realm& realm, const Account& account, const Params& params) {
    Role* existing = realm.findRoleOfAccount(account.id);
    if (params.integer("type", LOGIN_EXISTING_ROLE, LOGIN_NEW_ROLE) == LOGIN_EXISTING_ROLE) {
        if (existing) return *existing;
        if (realm.id() == REALM_READY) return createReadyRole(realm, account);
        decline("roleState", ROLE_MISSING);
    }

    const std::string& name = params.text("rName");
    const int imgId = params.integer("imgID", 1, kRolePictures);
    // A creation that is repeated after a lost reply finds its own role.
    if (existing && existing->name() == name) return *existing;
    if (existing || realm.id() == REALM_READY || !isRoleName(name)) decline("roleState", ROLE_REFUSED);
    return createRole(realm, account, name, imgId);
}

Role& GameService::createRole(Realm& realm, const Account& account, const std::string& name, int imgId,
                              bool skipFirstSteps) {
    Role& role = realm.createRole(name, imgId, account.id);
    Command command = makeCommand(realm, role);
    if (skipFirstSteps) command.guideFirstSteps(false);
    // A mark that cannot be read was left by an opening all the same.
    bool opened = true;
    realm.readsShared("opened", [&] { opened = !realm.shared("opened").isNull(); });
    if (!opened) {
        realm.shared("opened") = true;
        runHooks(Moment::RealmOpened, command);
    }
    // Only now are the seeded characters sure to exist, and their names are taken as well, and so is
    // whatever looks like one of them.
    if (m_database
            .query("SELECT 1 FROM roles INDEXED BY roles_by_bare_name "
                   "WHERE realm = ? AND bare_name(name) = bare_name(?) COLLATE NOCASE AND id != ?",
                   realm.id(), name, role.id)
            .next()) {
        decline("roleState", ROLE_REFUSED);
    }
    runHooks(Moment::RoleCreated, command);
    return role;
}

Role& GameService::createReadyRole(Realm& realm, const Account& account) {
    Role& role = createRole(realm, account, readyRoleName(account), kDefaultPicture);
    role.state["level"] = kReadyRoleLevel;
    Command command = makeCommand(realm, role);
    runHooks(Moment::RoleMadeReady, command);
    return role;
}

Json::Value GameService::runCommand(Realm& realm, Role& role, const Params& params) {
    const Rule rule = findRule(params.text("id"));
    if (!rule) refuse(ACK_UNKNOWN_COMMAND, "unknown command '" + params.text("id") + "'");

    Command command = makeCommand(realm, role, params);
    runHooks(Moment::BeforeCommand, command);
    rule(command);
    runHooks(Moment::AfterCommand, command);
    return command.finish();
}

Json::Value GameService::deleteRole(Realm& realm, Role& role, const Account& account) {
    Command command = makeCommand(realm, role);
    // A stored time beyond the present counts as the present, so that the pause stays within its length.
    const std::int64_t deletedAt = std::clamp<std::int64_t>(account.roleDeletedAt, 0, command.nowMs());
    const std::int64_t waitMs = deletedAt + kDeletionPauseMs - command.nowMs();
    if (account.roleDeletedAt != 0 && waitMs > 0) {
        Json::Value reply = acceptedReply("delSucc", 0);
        // The screen adds the day that has begun, so a full pause must stay just below its whole days.
        reply["lastSec"] = static_cast<int>((waitMs - 1) / 1000);
        return reply;
    }
    runHooks(Moment::RoleDeleted, command);
    realm.deleteRole(role);
    m_accounts.setRoleDeletedAt(account, command.nowMs());
    return acceptedReply("delSucc", 1);
}

Realm GameService::realmOf(RealmId id) {
    return Realm(
        m_database, id, m_tables, &m_damage,
        [this](Realm& realm, Role& copy) {
            Command command = makeCommand(realm, copy);
            checkRoleRecord(command);
        },
        &m_soundRecords);
}

RealmId GameService::realmOfRole(const std::string& roleId) {
    Rows rows = m_database.query("SELECT realm FROM roles WHERE id = ?", roleId);
    if (!rows.next()) refuse(ACK_WRONG_ROLE, "there is no role '" + roleId + "'");
    return static_cast<RealmId>(rows.integer(0));
}

Command GameService::makeCommand(Realm& realm, Role& role, const Params& params) {
    Command command{params, realm, role, m_tables, m_random, m_clock()};
    command.allowWalletTopUps(m_walletTopUps);
    command.guideFirstSteps(m_guidedFirstSteps);
    return command;
}

}  // namespace server
