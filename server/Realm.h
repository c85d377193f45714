// The roles and shared documents of one game server, as one transaction sees them: loaded when first asked
// for, and written back by `save` if they changed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/Role.h"

namespace server {

class Database;
class DamageLog;
class Realm;
class SoundRecords;
class Rows;
class Tables;

/// The ids of the server list's two entries.
enum RealmId {
    REALM_FRESH = 1,  ///< An account creates its role here and starts from the beginning.
    REALM_READY = 2,  ///< Every account is given a role with all features open.
};

/// The level of the role that every account finds on `REALM_READY`.
inline constexpr int kReadyRoleLevel = 40;

/// The shape of a shared document: refuses, with `require` or the like, a document that does not fit, and
/// the realm then takes it for damage, like a text that is not JSON. It is called for what is stored: a
/// document not yet written is null, and whole.
using SharedShape = void (*)(const Json::Value& document, Realm& realm, const Tables& tables);

/// Registers the shape of a shared document, which the realm checks whenever it reads the document. Every
/// shared document has one:
///
///     const SharedDocument kLadder{"arena", checkLadder};
struct SharedDocument {
    SharedDocument(const char* name, SharedShape shape);
};

class Realm {
public:
    /// Checks the shape of a role's record as it is read, on a copy, and throws for one that does not fit
    /// (see `checkRecord` in Records.h). It reads no other role.
    using RecordCheck = std::function<void(Realm& realm, Role& copy)>;

    /// `damage` hears of the roles that are left out because their records cannot be read; `check` judges
    /// each record as it is read, unless `sound` holds it, so that every command finds it whole or damaged.
    Realm(Database& database, RealmId id, const Tables& tables, DamageLog* damage = nullptr,
          RecordCheck check = {}, SoundRecords* sound = nullptr)
        : m_database(database),
          m_id(id),
          m_tables(tables),
          m_damage(damage),
          m_check(std::move(check)),
          m_sound(sound) {}

    RealmId id() const { return m_id; }

    /// Null when there is no such role. Roles stay where they are until the command ends. A role whose
    /// record cannot be read throws `DamagedRecord` (Records.h), here and wherever a role is asked for by id.
    Role* findRole(const std::string& id);
    Role* findRoleByName(const std::string& name);
    Role* findRoleOfAccount(std::int64_t account);

    /// Whether there is such a role, whether or not its record can be read.
    bool hasRole(const std::string& id);
    /// Whether each of `ids`, texts, is the id of a role here, in one look however many there are.
    bool hasRoles(const Json::Value& ids);

    /// Like `findRole`, but refuses the command when there is none, so the id may come from a request.
    Role& role(const std::string& id);

    /// A copy of the role as this command sees it, which the realm does not keep: for looking at many roles
    /// in turn without holding them all at once. Refuses the command, like `role`, when there is none.
    Role copyOfRole(const std::string& id);

    /// Sets `state[section][key]` of a role without loading it, unless this command holds it already: for a
    /// change that many roles take at once, such as their places on a ranking. Not for what the roles' table
    /// keeps in columns of its own as well: the name, the level, the treasure held.
    void setMember(const std::string& id, const std::string& section, const std::string& key,
                   const Json::Value& value);

    /// Calls `read`, which reads the role `id` among others, and tells whether the role's record could be
    /// read. One that cannot is left out of what is being listed: `read` stops where it failed, the role is
    /// neither read again nor saved in this command, and the log is told once. Whatever `read` changes
    /// before it is through stays changed. A role that is not there is left out as well, with no line.
    bool readsRole(const std::string& id, const std::function<void()>& read);

    /// Every role, seeded or played, oldest first. This loads them all, so no request should need it.
    /// These lists and `nearestInLevel` leave out the roles whose records cannot be read.
    std::vector<Role*> roles();
    /// The seeded characters, oldest first.
    std::vector<Role*> seededRoles();
    /// Their ids, in the same order, none loaded: for a request that needs only one of them.
    std::vector<std::string> seededIds();

    /// The ids of the roles that hold a piece of treasure, oldest first. None is loaded: a piece can have as
    /// many holders as there are players.
    std::vector<std::string> holdersOf(const std::string& pieceId);

    /// Whether a role is wanted, told by its id and name before it is loaded.
    using RoleFilter = std::function<bool(const std::string& id, const std::string& name)>;
    /// Up to `most` wanted roles nearest to `level`, the nearest first and the oldest first of those alike.
    /// Only the roles returned are loaded.
    std::vector<Role*> nearestInLevel(int level, std::size_t most, const RoleFilter& wanted);

    /// A level 1 role that holds nothing but its name and picture. Without an account it is a seeded
    /// character.
    Role& createRole(const std::string& name, int imgId, std::int64_t account = 0);

    /// The role can still be read until the command ends, but is neither found nor saved any more.
    void deleteRole(const Role& role);

    /// A document that belongs to no role (the world chat, the arena's ranking); null until first written.
    /// It is read through the shape that its feature registers (`SharedDocument`), and throws
    /// `DamagedRecord` when it is not JSON or does not have that shape: for what needs the document.
    Json::Value& shared(const std::string& name);
    /// Calls `read`, which reads the shared document `name`, and tells whether it could be read; the log is
    /// told once of one that cannot, as of a role in `readsRole`. For what shows without the document.
    bool readsShared(const std::string& name, const std::function<void()>& read);

    void save();

private:
    /// `stored` is the value in the database, which tells whether there is anything to write.
    template <class T>
    struct Loaded {
        T current;
        Json::Value stored;
    };

    Role* firstRole(Rows ids);
    std::vector<Role*> allRoles(Rows ids);
    /// The lowest or highest level of a role.
    int levelBound(const char* sql);
    Role& load(std::int64_t id);
    /// The role of a row of its account and state, with the members set on it while it was not loaded.
    /// Throws `DamagedRecord` when the state is not a role's.
    Role fromRow(std::int64_t id, const Rows& row);
    void refuseDamaged(std::int64_t id) const;
    void saveRole(std::int64_t id, const Loaded<Role>& role);

    Database& m_database;
    RealmId m_id;
    const Tables& m_tables;
    DamageLog* m_damage;
    RecordCheck m_check;
    SoundRecords* m_sound;
    std::map<std::int64_t, Loaded<Role>> m_roles;
    /// The roles found damaged in this command, which are not read again.
    std::set<std::int64_t> m_damaged;

    std::map<std::string, Loaded<Json::Value>> m_shared;
    /// What `setMember` set on roles that were not loaded, by role: {section: {key: value}}.
    std::map<std::int64_t, Json::Value> m_members;
};

}  // namespace server
