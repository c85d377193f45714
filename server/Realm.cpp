/*
 * Hands out roles and shared documents by reference from maps that are filled from the database on
 * first use, and writes back those that differ from what was stored. Lookups by id, name or
 * account query for an id and go through `load`, which returns the role already held or builds one
 * with `fromRow`. Members set on roles that are not loaded wait in `m_members`: they are laid over
 * the role if it is read later, and otherwise go straight into the stored JSON in `save`. Queries
 * see the tables and not the held copies, so a changed name, level or treasure is found by them
 * only after `save`.
 */
#include "server/Realm.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

#include "server/Database.h"
#include "server/JsonText.h"
#include "server/Records.h"
#include "server/Refusal.h"
#include "server/StoredNumbers.h"
#include "server/model/Experience.h"

namespace server {

namespace {

/// The number that `text` writes in plain decimal, as a role id is written.
std::optional<std::int64_t> idOf(const std::string& text) {
    std::int64_t id = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    // One spelling passes for each number: "7" and "0" do, while "07", "+7", "-7", "7x", the empty
    // text and a number beyond 64 bits do not. So an id that passes equals the text that
    // `std::to_string` makes of its number.
    if (error != std::errc() || stop != end || text.empty() || text.front() == '-' ||
        (text.front() == '0' && text.size() > 1)) {
        return std::nullopt;
    }
    return id;
}

[[noreturn]] void refuseMissingRole(const std::string& id) {
    throw MissingRole{{errorReply(protocol::ACK_BAD_PARAMETER, "there is no role '" + id + "'")}};
}

std::string recordOf(const std::string& id) {
    return "role " + id;
}

// Has to name a role exactly as the overload for text does, because `readsRole` compares the two
// to tell whose record failed.
std::string recordOf(std::int64_t id) {
    return recordOf(std::to_string(id));
}

std::string sharedRecordOf(const std::string& name) {
    return "the shared document " + name;
}

// The map lives inside the function so that it exists as soon as the first `SharedDocument`
// registers itself, even when that is a global constructed before anything in this file.
std::map<std::string, SharedShape>& sharedShapes() {
    static std::map<std::string, SharedShape> shapes;
    return shapes;
}

/// What every role's document holds, and the server list shows.
bool isRoleState(const Json::Value& state) {
    // The state is const here, so a missing member reads as null, fails its type test and is not
    // added to the document.
    return state.isObject() && state["name"].isString() && state["imgID"].isInt() && state["level"].isInt();
}

}  // namespace

SharedDocument::SharedDocument(const char* name, SharedShape shape) {
    // A name that is registered twice keeps its first shape, as `emplace` does not replace.
    sharedShapes().emplace(name, shape);
}

Role* Realm::findRole(const std::string& id) {
    const auto number = idOf(id);
    if (!number) return nullptr;
    return firstRole(m_database.query("SELECT id FROM roles WHERE id = ? AND realm = ?", *number, m_id));
}

Role* Realm::findRoleByName(const std::string& name) {
    // NOCASE folds only the ASCII letters: "Bob" finds "BOB", but "É" does not find "é".
    return firstRole(
        m_database.query("SELECT id FROM roles WHERE realm = ? AND name = ? COLLATE NOCASE", m_id, name));
}

Role* Realm::findRoleOfAccount(std::int64_t account) {
    return firstRole(m_database.query("SELECT id FROM roles WHERE realm = ? AND account = ?", m_id, account));
}

Role& Realm::role(const std::string& id) {
    Role* found = findRole(id);
    if (!found) refuseMissingRole(id);
    return *found;
}

Role Realm::copyOfRole(const std::string& id) {
    const auto number = idOf(id);
    if (!number) refuseMissingRole(id);
    Rows row = m_database.query("SELECT account, state FROM roles WHERE id = ? AND realm = ?", *number, m_id);
    if (!row.next()) refuseMissingRole(id);
    // Comes after the look for the row, so that a role that is gone counts as missing even if it
    // was found damaged earlier.
    refuseDamaged(*number);
    const auto loaded = m_roles.find(*number);
    // A role already held is copied with its unsaved changes. Otherwise `fromRow` lays the waiting
    // members over the row and leaves them in `m_members`, so `save` still writes them.
    return loaded != m_roles.end() ? loaded->second.current : fromRow(*number, row);
}

void Realm::setMember(const std::string& id, const std::string& section, const std::string& key,
                      const Json::Value& value) {
    const auto number = idOf(id);
    if (!number) refuseMissingRole(id);
    // A role is either held in `m_roles` or has members waiting here, not both, since `load` takes
    // them over. Whether the role exists is not looked up: for an unknown id the UPDATE in `save`
    // matches no row.
    if (const auto loaded = m_roles.find(*number); loaded != m_roles.end()) {
        loaded->second.current.state[section][key] = value;
    } else {
        m_members[*number][section][key] = value;
    }
}

// Absorbs only the failure of the role `id` itself. If that role exists, a `MissingRole` must be
// about another one that `read` asked for, and it goes on to the caller, as does damage to any
// other record.
bool Realm::readsRole(const std::string& id, const std::function<void()>& read) {
    try {
        readRecord(recordOf(id), read);
        return true;
    } catch (const MissingRole&) {
        // A role that has gone, such as a friend deleted since, is left out like a damaged one but is none.
        if (hasRole(id)) throw;
        return false;
    } catch (const DamagedRecord& damage) {
        if (damage.record() != recordOf(id)) throw;
        // From here on `load` and `copyOfRole` refuse the role even if it was loaded before, and
        // `save` passes over both its state and its waiting members.
        if (const auto number = idOf(id)) m_damaged.insert(*number);
        if (m_damage) m_damage->tell(damage);
        return false;
    }
}

bool Realm::hasRole(const std::string& id) {
    const auto number = idOf(id);
    return number &&
           m_database.query("SELECT id FROM roles WHERE id = ? AND realm = ?", *number, m_id).next();
}

bool Realm::hasRoles(const Json::Value& ids) {
    for (const Json::Value& id : ids) {
        // Checked before the query, because the CAST there takes leading digits and would read
        // "12x" as 12.
        if (!id.isString() || !idOf(id.asString())) return false;
    }
    // Looks for an id that has no role, so a single row settles the answer. An empty array gives
    // no row and therefore true, and an id listed twice does no harm.
    return !m_database
                .query(
                    "SELECT 1 FROM json_each(?) WHERE NOT EXISTS "
                    "(SELECT 1 FROM roles WHERE roles.id = CAST(json_each.value AS INTEGER) AND realm = ?)",
                    toJsonText(ids), m_id)
                .next();
}

std::vector<Role*> Realm::roles() {
    return allRoles(m_database.query("SELECT id FROM roles WHERE realm = ? ORDER BY id", m_id));
}

std::vector<Role*> Realm::seededRoles() {
    return allRoles(
        m_database.query("SELECT id FROM roles WHERE realm = ? AND account = 0 ORDER BY id", m_id));
}

// Damaged roles are listed too, unlike in `seededRoles`, as no record is read; loading one of
// these ids can still throw.
std::vector<std::string> Realm::seededIds() {
    Rows rows = m_database.query("SELECT id FROM roles WHERE realm = ? AND account = 0 ORDER BY id", m_id);
    std::vector<std::string> ids;
    while (rows.next()) ids.push_back(std::to_string(rows.integer(0)));
    return ids;
}

std::vector<std::string> Realm::holdersOf(const std::string& pieceId) {
    // The `holdings` table is brought up to date by `saveRole`, so treasure gained or lost in this
    // command does not show here before `save`.
    Rows rows = m_database.query("SELECT role FROM holdings WHERE realm = ? AND piece = ? ORDER BY role",
                                 m_id, pieceId);
    std::vector<std::string> ids;
    while (rows.next()) ids.push_back(std::to_string(rows.integer(0)));
    return ids;
}

std::vector<Role*> Realm::nearestInLevel(int level, std::size_t most, const RoleFilter& wanted) {
    std::vector<Role*> found;
    // The levels that a role can reach, whatever the table of roles holds: a level beyond them is nobody's,
    // so that the distances stay as few as the levels.
    const int top = std::max(1, topLevel(m_tables, Experience::kPeople.table));
    const int lowest = std::clamp(levelBound("SELECT min(level) FROM roles WHERE realm = ?"), 1, top);
    const int highest = std::clamp(levelBound("SELECT max(level) FROM roles WHERE realm = ?"), 1, top);
    // A level beyond the roles' own looks from the nearest of them.
    level = std::clamp(level, lowest, std::max(lowest, highest));
    const auto atLevel = [this](int each) {
        return m_database.query("SELECT id, name FROM roles WHERE realm = ? AND level = ? ORDER BY id", m_id,
                                each);
    };
    // Two levels lie at each distance, below and above; their roles are taken in the order of their ids.
    for (int distance = 0; found.size() < most && (level - distance >= lowest || level + distance <= highest);
         ++distance) {
        // From level 10, with roles from 8 to 11, the search visits 10, then 9 and 11, then 8 and
        // 12, and stops there, since 7 and 13 both lie outside.
        Rows below = atLevel(level - distance);
        Rows above = atLevel(level + distance);
        bool hasBelow = below.next();
        // At distance 0 both queries ask for the same level, and using both would list its roles
        // twice.
        bool hasAbove = distance > 0 && above.next();
        while (found.size() < most && (hasBelow || hasAbove)) {
            // Merges two lists that are each sorted by id: 3 and 9 below with 5 above come out as
            // 3, 5, 9.
            const bool takeBelow = hasBelow && (!hasAbove || below.integer(0) < above.integer(0));
            Rows& next = takeBelow ? below : above;
            const std::int64_t id = next.integer(0);
            // The filter is asked first, so an unwanted role is not loaded. A damaged one adds
            // nothing to `found` and so does not use up one of the `most` places.
            if (wanted(std::to_string(id), next.text(1)))
                readsRole(std::to_string(id), [&] { found.push_back(&load(id)); });
            (takeBelow ? hasBelow : hasAbove) = next.next();
        }
    }
    return found;
}

Role& Realm::createRole(const std::string& name, int imgId, std::int64_t account) {
    Json::Value state;
    state["name"] = name;
    state["imgID"] = imgId;
    state["level"] = 1;
    // The row is written at once, because the database gives the id. Reading it back through
    // `load` puts the new role through the same checks as any other and keeps it in `m_roles`.
    return load(
        m_database.insert("INSERT INTO roles (realm, account, name, level, state) VALUES (?, ?, ?, ?, ?)",
                          m_id, account, name, state["level"].asInt64(), toJsonText(state)));
}

// The entry in `m_roles` stays, which keeps references to the role valid. If it was changed,
// `save` still runs its UPDATE, which then matches no row.
void Realm::deleteRole(const Role& role) {
    m_database.execute("DELETE FROM roles WHERE id = ?", role.id);
    m_database.execute("DELETE FROM holdings WHERE role = ?", role.id);
}

Json::Value& Realm::shared(const std::string& name) {
    if (const auto loaded = m_shared.find(name); loaded != m_shared.end()) return loaded->second.current;
    const auto shape = sharedShapes().find(name);
    // A programming error and not damage, so it is thrown as another type, which `readsShared`
    // does not catch.
    if (shape == sharedShapes().end())
        throw std::logic_error("no shape is registered for the document " + name);
    Loaded<Json::Value> document;
    Rows rows = m_database.query("SELECT state FROM shared WHERE realm = ? AND name = ?", m_id, name);
    // Without a row both values stay null, the shape is not asked, and `save` writes nothing
    // unless the caller fills the document in.
    if (rows.next()) {
        document.current = document.stored = parseRecord(rows.text(0), sharedRecordOf(name));
        // Not kept when it does not fit, so that every read meets the damage. A stored null is no document
        // that the server writes.
        checkRecord(sharedRecordOf(name), [&] { shape->second(document.current, *this, m_tables); });
    }
    // The document enters the map only after its shape has passed, so a shape must not ask the
    // realm for its own document: it would be read and checked again without end.
    return m_shared.emplace(name, std::move(document)).first->second.current;
}

bool Realm::readsShared(const std::string& name, const std::function<void()>& read) {
    try {
        readRecord(sharedRecordOf(name), read);
        return true;
    } catch (const DamagedRecord& damage) {
        // Damage to another record that `read` touched goes on to the caller. Nothing is
        // remembered here, unlike for roles, so a later call reads the document again.
        if (damage.record() != sharedRecordOf(name)) throw;
        if (m_damage) m_damage->tell(damage);
        return false;
    }
}

void Realm::save() {
    for (const auto& [id, role] : m_roles) {
        // Compares whole documents, so a change that was undone again costs no write.
        if (role.current.state != role.stored && !m_damaged.contains(id)) saveRole(id, role);
    }
    for (const auto& [name, document] : m_shared) {
        if (document.current == document.stored) continue;
        m_database.execute("INSERT OR REPLACE INTO shared (realm, name, state) VALUES (?, ?, ?)", m_id, name,
                           toJsonText(document.current));
    }
    // Only the members are written, so that the roles need not be read. A record that is not JSON is left
    // as it is.
    for (const auto& [id, sections] : m_members) {
        if (m_damaged.contains(id)) continue;
        for (const std::string& section : sections.getMemberNames()) {
            for (const std::string& key : sections[section].getMemberNames()) {
                // The quotation marks keep each name a single step of the path: section "rank" and
                // key "a.b" give $."rank"."a.b", where a bare a.b would mean b inside a.
                const std::string path = "$.\"" + section + "\".\"" + key + "\"";
                // `json(?)` makes the value go in as JSON; without it an object would be stored as
                // a string holding its text.
                m_database.execute(
                    "UPDATE roles SET state = json_set(state, ?, json(?)) "
                    "WHERE id = ? AND realm = ? AND json_valid(state)",
                    path, toJsonText(sections[section][key]), id, m_id);
            }
        }
    }
}

void Realm::saveRole(std::int64_t id, const Loaded<Role>& role) {
    const std::string text = toJsonText(role.current.state);
    // Name and level are repeated in columns because `findRoleByName` and `nearestInLevel` search
    // by them without opening the JSON.
    m_database.execute("UPDATE roles SET name = ?, level = ?, state = ? WHERE id = ?", role.current.name(),
                       std::int64_t{role.current.level()}, text, id);
    // What the rules made of a sound record is sound.
    if (m_sound) m_sound->add(id, text);
    // Takes the state as const, so that looking does not create the sections. Two states without
    // treasure both give null and count as equal.
    const auto piecesOf = [](const Json::Value& state) -> const Json::Value& {
        return state["lasting"]["treasureSet"];
    };
    if (piecesOf(role.current.state) == piecesOf(role.stored)) return;
    static const std::string findHoldingsOfRole = kFindHoldings + std::string(" AND roles.id = ?");
    // The old rows go first so that a piece given up does not linger. The statement after it
    // refers to `roles`, so both have to follow the UPDATE above.
    m_database.execute("DELETE FROM holdings WHERE role = ?", id);
    m_database.execute(findHoldingsOfRole.c_str(), id);
}

// Takes the first row only. A damaged record throws from here, while `allRoles` leaves it out.
Role* Realm::firstRole(Rows ids) {
    return ids.next() ? &load(ids.integer(0)) : nullptr;
}

std::vector<Role*> Realm::allRoles(Rows ids) {
    std::vector<Role*> all;
    while (ids.next()) {
        const std::int64_t id = ids.integer(0);
        // The role is appended only once `load` has returned, so a failed one leaves no null
        // behind.
        readsRole(std::to_string(id), [&] { all.push_back(&load(id)); });
    }
    return all;
}

int Realm::levelBound(const char* sql) {
    Rows rows = m_database.query(sql, m_id);
    return rows.next() ? saturated(rows.integer(0)) : 0;
}

Role& Realm::load(std::int64_t id) {
    // Asked before the map, so that a role found damaged after it was loaded is refused as well.
    refuseDamaged(id);
    if (const auto loaded = m_roles.find(id); loaded != m_roles.end()) return loaded->second.current;
    Rows row = m_database.query("SELECT account, state FROM roles WHERE id = ?", id);
    // The result is not tested, because the callers pass ids that a query or insert has just
    // given.
    row.next();
    Loaded<Role> role{.current = fromRow(id, row)};
    // Equal at first, so a role that is only read is not written back.
    role.stored = role.current.state;
    // The members set while it was not loaded are not in the database yet: what it holds then tells `save`
    // to write the role with them.
    if (m_members.erase(id) > 0) role.stored = parseRecord(row.text(1), recordOf(id), kMostRoleBytes);
    // Nodes of a `std::map` do not move, so the reference holds while other roles are loaded.
    return m_roles.emplace(id, std::move(role)).first->second.current;
}

void Realm::refuseDamaged(std::int64_t id) const {
    if (m_damaged.contains(id)) throw DamagedRecord(recordOf(id), "it was found damaged before");
}

Role Realm::fromRow(std::int64_t id, const Rows& row) {
    Role role;
    role.id = std::to_string(id);
    role.account = row.integer(0);
    role.state = parseRecord(row.text(1), recordOf(id), kMostRoleBytes);
    // Tested before the waiting members are laid over, so it judges what the database holds.
    if (!isRoleState(role.state)) throw DamagedRecord(recordOf(id), "it holds no name, picture and level");
    if (const auto set = m_members.find(id); set != m_members.end()) {
        for (const std::string& section : set->second.getMemberNames()) {
            for (const std::string& key : set->second[section].getMemberNames())
                role.state[section][key] = set->second[section][key];
        }
    }
    if (m_check && !(m_sound && m_sound->contains(id, row.text(1)))) {
        checkRecord(recordOf(id), [&] {
            // The check gets a copy, so whatever it changes in the role is dropped.
            Role copy = role;
            m_check(*this, copy);
        });
        // Reached only when the check did not throw, so a record that fails is not noted as sound.
        if (m_sound) m_sound->add(id, row.text(1));
    }
    return role;
}

}  // namespace server
