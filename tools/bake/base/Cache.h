// Keeps slow results under the digest of everything that went into them. Several checkouts can share
// the folder, also at the same time.
#pragma once

#include <functional>
#include <string>

#include "tools/bake/base/Files.h"

namespace bake {

class Cache {
public:
    explicit Cache(fs::path folder) : m_folder(std::move(folder)) {}

    bool has(const std::string& key) const { return fs::exists(pathOf(key)); }
    /// The bytes kept under `key`; `make` is only called when there are none yet.
    std::string fetch(const std::string& key, const std::function<std::string()>& make) const;

private:
    fs::path pathOf(const std::string& key) const { return m_folder / key.substr(0, 2) / key; }

    fs::path m_folder;
};

}  // namespace bake
