/*
 * Keeps one handler list per event id and passes each fired argument straight to that list, before
 * fire returns. Lists appear with the first registration and go when unregist empties them.
 */
#include "Classes/GBEvent.h"

void GBEvent::add(GBEVENT_ID id, const Callback& callback, engine::MethodId method) {
    m_handlers[id].add(callback, method);
}

void GBEvent::unregist(GBEVENT_ID id, const engine::Trackable* object, engine::MethodId handler) {
    const auto handlers = m_handlers.find(id);
    if (handlers == m_handlers.end()) return;
    handlers->second.remove(object, handler);
    if (handlers->second.size() == 0) m_handlers.erase(handlers);
}

void GBEvent::fire(GBEVENT_ID id, const GBEventArg& arg) {
    // Looks up with find, since operator[] would add an empty list for an event without listeners.
    const auto handlers = m_handlers.find(id);
    if (handlers != m_handlers.end()) handlers->second.call(arg);
}

size_t GBEvent::registrationCount(GBEVENT_ID id) const {
    const auto handlers = m_handlers.find(id);
    return handlers == m_handlers.end() ? 0 : handlers->second.size();
}

size_t GBEvent::registrationCount() const {
    size_t count = 0;
    for (const auto& [id, handlers] : m_handlers) count += handlers.size();
    return count;
}
