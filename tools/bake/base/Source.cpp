/*
 * Finds the content files, cuts them into lines that remember where they came from, and gathers
 * the errors that their readers throw. Readers take lines() when indentation means nesting, or
 * statements() when it means continuation.
 */
#include "tools/bake/base/Source.h"

#include <algorithm>
#include <sstream>

#include "tools/bake/base/Strings.h"

namespace bake {

std::vector<SourceLine> SourceFile::lines() const {
    std::vector<SourceLine> found;
    std::istringstream in(readFile(path));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string text = trim(line);
        // A comment needs its blank, because colours start with '#' too.
        if (text.empty() || text == "#" || text.starts_with("# ")) continue;
        // The number counts skipped lines too, so the origin matches the file as an editor shows
        // it. A tab counts as one column of indent.
        found.push_back(
            {text, relative.string() + ":" + std::to_string(number), line.find_first_not_of(" \t")});
    }
    return found;
}

std::vector<SourceLine> SourceFile::statements() const {
    std::vector<SourceLine> joined;
    for (const SourceLine& line : lines()) {
        // The joined statement keeps the origin of its first line. An indented line with nothing
        // before it starts a statement of its own.
        if (line.indent > 0 && !joined.empty()) {
            joined.back().text += " " + line.text;
        } else {
            joined.push_back(line);
        }
    }
    return joined;
}

std::vector<SourceFile> findSources(const fs::path& content) {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back({entry.path(), entry.path().lexically_relative(content)});
        }
    }
    // Directory iteration has no fixed order. The pair sorts false before true, which puts
    // "common" first.
    std::ranges::sort(files, {}, [](const SourceFile& file) {
        return std::pair(file.feature() != "common", file.relative);
    });
    return files;
}

void Problems::guard(const std::string& origin, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        const std::lock_guard lock(m_mutex);
        // The set drops repeated messages and sorts the rest, so the report does not depend on
        // which thread failed first.
        m_messages.insert(origin + ": " + error.what());
    }
}

void Problems::stopIfAny() const {
    std::string report;
    for (const std::string& message : m_messages) report += (report.empty() ? "" : "\n") + message;
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace bake
