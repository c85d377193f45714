// Reference counting: the counted base class, its smart pointer and the autorelease pool.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/base/SmallBlocks.h"
#include "engine/base/Trackable.h"

namespace engine {

// Starts with one reference, its creator's. Main thread only.
class Object : public virtual Trackable {
public:
    Object() = default;
    Object(const Object&) : Trackable() {}
    Object& operator=(const Object&) = delete;
    ~Object() override;

    void retain() { ++m_references; }
    // Destroys the object at once when this was the last reference.
    void release();
    // Hands one reference to the pool, which gives it up at the end of the frame.
    void autorelease();
    int referenceCount() const { return m_references; }

    Object* asObject() final { return this; }

    static void* operator new(std::size_t size) { return blocks::takeForObject(size); }
    static void operator delete(void* object, std::size_t size) noexcept {
        blocks::giveForObject(object, size);
    }
    // The pool's blocks are aligned for ordinary types only.
    static void* operator new(std::size_t size, std::align_val_t alignment) = delete;

private:
    friend class AutoreleasePool;

    int m_references = 1;
    int m_pooledReferences = 0;
    bool m_dying = false;
};

// Holds new objects until somebody else does. The director drains it after every frame.
class AutoreleasePool {
public:
    static void drain();
};

// Owns one reference. Converts to and from a raw pointer, which only observes.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->retain();
    }
    Ptr(std::nullptr_t) {}
    Ptr(const Ptr& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->retain();
    }
    Ptr(Ptr&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ptr(const Ptr<U>& other) : Ptr(other.get()) {}
    ~Ptr() {
        if (m_counted) m_counted->release();
    }

    Ptr& operator=(Ptr other) noexcept {
        swap(other);
        return *this;
    }

    // Takes over the reference that `new` gave.
    static Ptr adopt(T* object) {
        Ptr owner(object);
        if (owner) owner.m_counted->release();
        return owner;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = nullptr; }

private:
    void swap(Ptr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    Object* m_counted = nullptr;  // kept apart so that a member Ptr<T> needs only a declaration of T
};

// A new object, owned by the result.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>::adopt(new T(std::forward<Args>(args)...));
}

// A new object, owned by the autorelease pool until somebody else holds it.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

}  // namespace engine
