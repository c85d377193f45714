#include "server/Realm.h"

#include "server/Database.h"
#include "server/JsonText.h"
#include "server/Refusal.h"

namespace server {

Role* Realm::findRole(const std::string& id) {
    return firstRole(
        m_database.query("SELECT id FROM roles WHERE realm = ? AND CAST(id AS TEXT) = ?", m_id, id));
}

Role* Realm::findRoleByName(const std::string& name) {
    return firstRole(
        m_database.query("SELECT id FROM roles WHERE realm = ? AND name = ? COLLATE NOCASE", m_id, name));
}

Role* Realm::findRoleOfAccount(std::int64_t account) {
    return firstRole(m_database.query("SELECT id FROM roles WHERE realm = ? AND account = ?", m_id, account));
}

Role& Realm::role(const std::string& id) {
    Role* found = findRole(id);
    if (!found) refuse(protocol::ACK_BAD_PARAMETER, "there is no role '" + id + "'");
    return *found;
}

std::vector<Role*> Realm::roles() {
    std::vector<Role*> all;
    Rows ids = m_database.query("SELECT id FROM roles WHERE realm = ? ORDER BY id", m_id);
    while (ids.next()) all.push_back(&load(ids.integer(0)));
    return all;
}

Role& Realm::createRole(const std::string& name, int imgId, std::int64_t account) {
    Json::Value state;
    state["name"] = name;
    state["imgID"] = imgId;
    state["level"] = 1;
    return load(m_database.insert("INSERT INTO roles (realm, account, name, state) VALUES (?, ?, ?, ?)", m_id,
                                  account, name, toJsonText(state)));
}

void Realm::deleteRole(const Role& role) {
    m_database.execute("DELETE FROM roles WHERE id = ?", role.id);
}

Json::Value& Realm::shared(const std::string& name) {
    const auto [entry, isNew] = m_shared.try_emplace(name);
    auto& [current, stored] = entry->second;
    if (isNew) {
        Rows rows = m_database.query("SELECT state FROM shared WHERE realm = ? AND name = ?", m_id, name);
        if (rows.next()) current = stored = parseJsonText(rows.text(0), "the shared document " + name);
    }
    return current;
}

void Realm::save() {
    for (const auto& [id, role] : m_roles) {
        if (role.current.state == role.stored) continue;
        m_database.execute("UPDATE roles SET name = ?, state = ? WHERE id = ?", role.current.name(),
                           toJsonText(role.current.state), id);
    }
    for (const auto& [name, document] : m_shared) {
        if (document.current == document.stored) continue;
        m_database.execute("INSERT OR REPLACE INTO shared (realm, name, state) VALUES (?, ?, ?)", m_id, name,
                           toJsonText(document.current));
    }
}

Role* Realm::firstRole(Rows ids) {
    return ids.next() ? &load(ids.integer(0)) : nullptr;
}

Role& Realm::load(std::int64_t id) {
    const auto [entry, isNew] = m_roles.try_emplace(id);
    auto& [role, stored] = entry->second;
    if (isNew) {
        Rows rows = m_database.query("SELECT account, state FROM roles WHERE id = ?", id);
        rows.next();
        role.id = std::to_string(id);
        role.account = rows.integer(0);
        role.state = stored = parseJsonText(rows.text(1), "the state of role " + role.id);
    }
    return role;
}

}  // namespace server
