// The ordered list of handlers behind every kind of event.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Callback.h"

namespace vek {

template <class... Args>
class HandlerList {
public:
    /// `method` names the handler for remove(). The same one may be added more than once.
    void add(engine::Callback<Args...> callback, engine::MethodId method) {
        dropExpired();
        m_entries.push_back({std::move(callback), method});
    }

    /// Removes the first such handler, if there is one.
    void remove(const engine::Trackable* owner, engine::MethodId method) {
        const auto found = std::ranges::find_if(m_entries, [&](const Entry& entry) {
            return entry.method == method && entry.callback.belongsTo(owner);
        });
        if (found != m_entries.end()) m_entries.erase(found);
        dropExpired();
    }

    /// The number of handlers whose object is alive.
    size_t size() const { return m_entries.size() - std::ranges::count_if(m_entries, isExpired); }

    /// Works on a copy, so a handler may change or destroy the list: one that is removed meanwhile is still
    /// called and one that is added is not. A handler whose object has died is skipped.
    void call(Args... args) const {
        const std::vector<Entry> entries = m_entries;
        for (const Entry& entry : entries) entry.callback(args...);
    }

private:
    struct Entry {
        engine::Callback<Args...> callback;
        engine::MethodId method;
    };

    static bool isExpired(const Entry& entry) { return entry.callback.expired(); }
    void dropExpired() { std::erase_if(m_entries, isExpired); }

    std::vector<Entry> m_entries;
};

}  // namespace vek
