/*
 * Loads tables on demand and keeps them in a map whose nodes do not move, so references handed out
 * earlier survive later loads. The cache changes under const methods without a lock.
 */
#include "server/Tables.h"

#include "server/JsonText.h"
#include "server/Refusal.h"

namespace server {

const Json::Value& Tables::table(const std::string& name) const {
    const auto found = m_loaded.find(name);
    if (found != m_loaded.end()) return found->second;
    return m_loaded.emplace(name, readJsonFile(m_folder / (name + ".json"))).first->second;
}

const Json::Value& Tables::record(const std::string& name, const std::string& key) const {
    // On a const value, `[]` yields null for an absent key and inserts nothing.
    const Json::Value& found = table(name)[key];
    if (found.isNull()) refuse(protocol::ACK_BAD_PARAMETER, "table " + name + " has no record '" + key + "'");
    return found;
}

}  // namespace server
