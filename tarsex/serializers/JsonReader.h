// Reads JSON resource files and keeps the parsed documents until they are purged.
#pragma once

#include <map>
#include <string>

#include "tarsex/serializers/JsonValueEx.h"
#include "tarsex/tarsex_utils/Singleton.h"

class JsonReader : public vek::Singleton<JsonReader> {
public:
    /// The document cached under exactly this path, valid until it is purged. Never null: a missing or
    /// invalid file is reported once and reads as an empty document.
    JsonValueEx* open(const std::string& path);

    /// Returns whether the path was cached.
    bool purge(const std::string& path);
    void purgeAll();

private:
    std::map<std::string, JsonValueEx> m_cache;
};
