/*
 * Keeps the flag, shared with watchers, that turns false when the object dies.
 */
#include "engine/base/Trackable.h"

namespace engine {

Trackable::~Trackable() {
    expire();
}

Trackable::Life Trackable::life() const {
    // Made on first request, and already false after expire().
    if (!m_life) m_life = std::make_shared<bool>(!m_expired);
    return m_life;
}

void Trackable::expire() {
    m_expired = true;
    if (m_life) *m_life = false;
}

}  // namespace engine
