// Lets others find out whether an object is still alive: the ground of every stored callback.
#pragma once

#include <memory>

namespace engine {

class Object;

// Derive from it virtually. A copy of a trackable object has a life of its own.
class Trackable {
public:
    // True for as long as the object lives.
    using Life = std::shared_ptr<const bool>;

    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    Life life() const;

    // The reference-counted side of this object, if it has one: holding that keeps this alive.
    virtual Object* asObject() { return nullptr; }

protected:
    // Declares the object dead before its destructors run, so that nothing calls into a half-destroyed one.
    void expire();

private:
    mutable std::shared_ptr<bool> m_life;
    bool m_expired = false;
};

// A pointer that turns null when its object dies. It does not keep the object alive.
template <class T>
class Watch {
public:
    Watch() = default;
    Watch(T* object) : m_object(object), m_life(object ? object->life() : nullptr) {}

    T* get() const { return m_life && *m_life ? m_object : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

    // True when this was made for `object`, even if that is being destroyed by now.
    bool refersTo(const T* object) const {
        return m_object == object && (!object || m_life == object->life());
    }

private:
    T* m_object = nullptr;
    Trackable::Life m_life;
};

}  // namespace engine
