/*
 * Routes error logs, missing texts, missing pictures and engine errors through add(), which
 * gathers them in one list until takeNew() empties it. The constructor hooks in the handlers and
 * the destructor takes them out again. Allowances keep expected problems off the list, and
 * endExpectations() adds the required ones that did not come. One mutex guards the lists and the
 * allowances.
 */
#include "tools/drive/Problems.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/base/Console.h"

namespace drive {

Problems::Problems() {
    m_formerLogObserver = Log::setObserver([this](const Log::Entry& entry) {
        if (entry.level < Log::Level::Error) return;
        const std::string file = std::filesystem::path(entry.where.file_name()).filename();
        add("logged at " + file + ":" + std::to_string(entry.where.line()) + ": " + entry.message);
    });
    m_formerTextObserver =
        Text::setMissingKeyObserver([this](const std::string& key) { add("missing text " + key); });
    m_formerPictureObserver =
        utils::setMissingPictureObserver([this](const std::string& name) { add("missing picture " + name); });
    // A warning, such as the local server's line about a record that it leaves out, is shown as it would be
    // without the driver.
    engine::console::redirect([this](engine::console::Level level, const std::string& message) {
        if (level == engine::console::Level::Error) add("engine error: " + message);
        if (level == engine::console::Level::Warning) std::fprintf(stderr, "warning: %s\n", message.c_str());
    });
}

Problems::~Problems() {
    // The handlers capture this object, so they must be gone before its members are.
    engine::console::redirect({});
    utils::setMissingPictureObserver(std::move(m_formerPictureObserver));
    Text::setMissingKeyObserver(std::move(m_formerTextObserver));
    Log::setObserver(std::move(m_formerLogObserver));
}

void Problems::add(const std::string& problem) {
    const std::scoped_lock lock(m_mutex);
    bool allowed = false;
    for (Allowance& allowance : m_allowances) {
        // The search goes on after a match, so that one problem settles every allowance whose part
        // it contains.
        if (problem.find(allowance.part) == std::string::npos) continue;
        allowance.outstanding = false;
        allowed = true;
    }
    // takeNew() leaves m_seen alone, so a problem told once stays silent when it recurs.
    if (!allowed && m_seen.insert(problem).second) m_new.push_back(problem);
}

void Problems::allow(const std::string& part, bool required) {
    const std::scoped_lock lock(m_mutex);
    // A required allowance starts outstanding, and a problem added before this call does not
    // settle it.
    m_allowances.push_back({part, required});
}

std::vector<std::string> Problems::takeNew() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_new, {});
}

void Problems::endExpectations() {
    const std::scoped_lock lock(m_mutex);
    for (Allowance& allowance : m_allowances) {
        // Clearing the flag keeps a second call from reporting it again.
        if (std::exchange(allowance.outstanding, false)) {
            m_new.push_back("the expected problem '" + allowance.part + "' did not occur");
        }
    }
}

}  // namespace drive
