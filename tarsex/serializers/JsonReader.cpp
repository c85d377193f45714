/*
 * Parses a JSON file on its first request and answers later ones from a map whose entries keep
 * their address until they are erased.
 */
#include "tarsex/serializers/JsonReader.h"

#include "engine/io/Files.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/Log.h"

JsonValueEx* JsonReader::open(const std::string& path) {
    // The entry is made before the read, so a file that fails stays cached too.
    const auto [entry, isNew] = m_cache.try_emplace(path);
    JsonValueEx& document = entry->second;
    if (!isNew) return &document;

    const std::optional<std::string> bytes = engine::files::read(path);
    if (!bytes) {
        Log::assertError("json resource file '%s' is not exist.", path);
    } else if (!json::parse(*bytes, document)) {
        Log::assertError("invalid json resource file '%s'.", path);
    }
    return &document;
}

bool JsonReader::purge(const std::string& path) {
    return m_cache.erase(path) > 0;
}

void JsonReader::purgeAll() {
    m_cache.clear();
}
