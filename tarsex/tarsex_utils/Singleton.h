// The base of every manager: one instance, made on first use.
#pragma once

#include "engine/base/Object.h"

namespace vek {

class SingletonBase {
public:
    virtual ~SingletonBase() = default;
};

/// Knows every living singleton, so that a process can shut the game down and start it again.
class SingletonRegistry {
public:
    using Destroyer = void (*)();

    SingletonRegistry() = delete;

    /// Destroys all singletons, youngest first, including those that a destructor brings back.
    static void destroyAll();

    static void add(const void* instance, Destroyer destroyer);
    /// Returns whether it was registered.
    static bool remove(const void* instance);
};

/// `class Text : public vek::Singleton<Text>`. T needs a public default constructor; arguments for `Base`
/// go through `Singleton(...)`. Main thread only.
template <class T, class Base = SingletonBase>
class Singleton : public Base {
public:
    using Base::Base;

    static T* instance() {
        if (!sm_pInst) {
            sm_pInst = new T;
            SingletonRegistry::add(sm_pInst, &destroyInstance);
        }
        return sm_pInst;
    }

    /// The instance, or null when there is none: for destructors, which should not make one.
    static T* existingInstance() { return sm_pInst; }

    /// Destroys the instance if there is one; the next use makes a fresh one. It stays reachable while its
    /// destructor runs, for the sake of the objects that die with it.
    static void destroyInstance() {
        if (!SingletonRegistry::remove(sm_pInst)) return;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            sm_pInst->release();
        } else {
            delete sm_pInst;
        }
        sm_pInst = nullptr;
    }

private:
    static inline T* sm_pInst = nullptr;
};

}  // namespace vek
