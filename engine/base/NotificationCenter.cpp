/*
 * Keeps one list of observers, in the order they were added, and calls those whose name matches a
 * post. Handlers may add or remove observers while a post is running, so post() works from its own
 * list of weak references.
 */
#include "engine/base/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::add(const std::string& name, Callback<Object*> handler) {
    // Handlers of dead observers are swept out here, whatever their name.
    std::erase_if(m_observers, [](const auto& entry) { return entry->handler.expired(); });
    for (const auto& entry : m_observers) {
        if (entry->name == name && entry->handler.belongsTo(handler.owner())) return;
    }
    m_observers.push_back(std::make_shared<Observer>(Observer{name, std::move(handler)}));
}

void NotificationCenter::removeObserver(const Trackable* observer, const std::string& name) {
    std::erase_if(m_observers, [&](const auto& entry) {
        return entry->name == name && entry->handler.belongsTo(observer);
    });
}

void NotificationCenter::removeAllObservers(const Trackable* observer) {
    std::erase_if(m_observers, [&](const auto& entry) { return entry->handler.belongsTo(observer); });
}

void NotificationCenter::post(const std::string& name, Object* object) {
    // Keeps the object alive until the last handler has returned.
    const Ptr<Object> held = object;
    std::vector<std::weak_ptr<Observer>> addressed;
    for (const auto& entry : m_observers) {
        if (entry->name == name) addressed.push_back(entry);
    }
    for (const auto& candidate : addressed) {
        // A removed entry no longer locks and is skipped; a locked one outlives its own removal by
        // its handler.
        if (const auto entry = candidate.lock()) entry->handler(object);
    }
}

}  // namespace engine
