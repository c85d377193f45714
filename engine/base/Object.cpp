#include "engine/base/Object.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

// Never destroyed: objects with static lifetime may still leave it while the process exits.
std::deque<Object*>& pool() {
    static auto* objects = new std::deque<Object*>;
    return *objects;
}

}  // namespace

Object::~Object() {
    if (m_pooledReferences > 0) std::erase(pool(), this);
}

void Object::release() {
    if (--m_references > 0 || m_dying) return;
    m_dying = true;  // a destructor may briefly hold its own object
    expire();
    delete this;
}

void Object::autorelease() {
    ++m_pooledReferences;
    pool().push_back(this);
}

void AutoreleasePool::drain() {
    // One at a time, because a destructor may add to the pool or drain it again.
    while (!pool().empty()) {
        Object* object = pool().front();
        pool().pop_front();
        --object->m_pooledReferences;
        object->release();
    }
}

}  // namespace engine
