// The root of every object whose member functions serve as handlers.
#pragma once

#include <utility>

#include "engine/base/Trackable.h"

/// Whatever is bound to a BaseObject (bus and widget events, dialog replies, timers, requests) ends with it.
/// A reference-counted one is deaf from the moment its last reference goes. Any other hears events until its
/// destructors have run, so one whose destructor causes events that it listens to calls `expire()` first.
class BaseObject : public virtual engine::Trackable {
protected:
    /// Registers a member function for a bus event for as long as this object lives:
    /// `listen(GBE_SUPPLY_DONE, &LighthouseForm::refresh)`. The type of the id chooses the bus, through a
    /// function `busFor(id)` declared beside it.
    template <class Id, class T, class Method>
    void listen(Id id, Method T::*handler) {
        busFor(id).regist(id, static_cast<T*>(this), handler);
    }

    /// The same for a lambda.
    template <class Id, class Function>
    void listen(Id id, Function function) {
        busFor(id).regist(id, this, std::move(function));
    }

    /// Ends a registration early.
    template <class Id, class T, class Method>
    void unlisten(Id id, Method T::*handler) {
        busFor(id).unregist(id, this, handler);
    }
};
