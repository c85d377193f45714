// Collects what should never happen in play: a logged error or assertion, a missing picture, file or text
// key, a command that the server refuses.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Classes/res_mgr/Text.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

namespace drive {

/// Watches the game and the engine for as long as it lives.
class Problems {
public:
    Problems();
    Problems(const Problems&) = delete;
    Problems& operator=(const Problems&) = delete;
    ~Problems();

    /// From any thread.
    void add(const std::string& problem);

    /// From now on, problems that contain `part` are no failure. If `required`, it is one when none occurs.
    void allow(const std::string& part, bool required);

    /// The problems since the last call that were not allowed. Each is told only once.
    std::vector<std::string> takeNew();

    /// Makes a problem of each required one that has not occurred.
    void endExpectations();

private:
    struct Allowance {
        std::string part;
        bool outstanding;
    };

    std::mutex m_mutex;
    std::vector<Allowance> m_allowances;
    std::set<std::string> m_seen;
    std::vector<std::string> m_new;

    Log::Observer m_formerLogObserver;
    Text::MissingKeyObserver m_formerTextObserver;
    utils::MissingPictureObserver m_formerPictureObserver;
};

}  // namespace drive
