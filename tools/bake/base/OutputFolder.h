// The baked folder: the files it should hold, and a manifest of those it does hold, so that only what
// has changed is written and what is no longer wanted is removed.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "tools/bake/base/Files.h"

namespace bake {

class OutputFolder {
public:
    explicit OutputFolder(fs::path folder);

    /// Whether the last bake finished with the same `stamp` and all its files are still there.
    bool isCurrent(const std::string& stamp) const;

    /// Plans a file. `make` runs later, on any thread, and only when `key` differs from the last bake's.
    void add(const std::string& path, const std::string& origin, std::string key,
             std::function<std::string()> make);
    void add(const std::string& path, const std::string& origin, const std::string& bytes);

    /// Carries the plan out and returns the number of files written.
    size_t write(const std::string& stamp, std::ostream& progress);

private:
    struct Planned {
        std::string origin;
        std::string key;
        std::function<std::string()> make;
    };

    void saveManifest(const std::string& stamp) const;

    fs::path m_folder;
    std::string m_stamp;
    std::map<std::string, std::string> m_keys;  ///< What is on disk, by path.
    std::map<std::string, Planned> m_plan;
};

}  // namespace bake
