// The files of the content folder, and the list of mistakes found in them.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/base/Files.h"

namespace bake {

struct SourceLine {
    std::string text;
    std::string origin;  ///< "pub/pub.art:12"
    size_t indent = 0;
};

struct SourceFile {
    fs::path path;
    fs::path relative;  ///< From the content folder, so it starts with the feature.

    std::string feature() const { return relative.begin()->string(); }
    std::string stem() const { return path.stem().string(); }
    /// The trimmed lines, without empty ones and comments.
    std::vector<SourceLine> lines() const;
    /// The same, with every indented line joined to the one before it.
    std::vector<SourceLine> statements() const;
};

/// Every file below `content` that is not hidden, in the order of their paths but with "common" first.
std::vector<SourceFile> findSources(const fs::path& content);

/// Collects mistakes, so that one run reports all of them. Threads may share it.
class Problems {
public:
    /// Runs `work` and files what it throws under `origin`.
    void guard(const std::string& origin, const std::function<void()>& work);
    /// Throws one error that lists everything filed so far, if there is anything.
    void stopIfAny() const;

private:
    std::mutex m_mutex;
    std::set<std::string> m_messages;
};

}  // namespace bake
