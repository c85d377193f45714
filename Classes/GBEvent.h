// The game-wide event bus: the models fire, the screens listen.
//
//     GBEvent::instance()->fire(GBE_ITEM_SOLD, true);
//     listen(GBE_ITEM_SOLD, &BagForm::onSold);    // in any BaseObject; void onSold(bool succeeded)
#pragma once

#include <map>

#include "Classes/GBEventArg.h"
#include "Classes/GBEventID.h"
#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/HandlerList.h"
#include "tarsex/tarsex_utils/Singleton.h"

/// Synchronous, and for the main thread only. A registration ends with its object.
class GBEvent : public vek::Singleton<GBEvent> {
public:
    /// `handler` is a member function that takes nothing, a `const GBEventArg&`, or the value that the event
    /// carries (`const Json::Value&`, `bool`, `Ship*`); or a lambda of one of the first two shapes.
    /// Registering twice makes it run twice.
    template <class T, class Handler>
    void regist(GBEVENT_ID id, T* object, Handler handler) {
        const Callback callback(object, std::move(handler));
        add(id, callback, callback.method());
    }

    template <class T, class Class, class Value>
    requires(!std::is_same_v<std::decay_t<Value>, GBEventArg>) void regist(GBEVENT_ID id, T* object,
                                                                           void (Class::*handler)(Value)) {
        const auto unpack = [object, handler](const GBEventArg& arg) {
            (object->*handler)(arg.as<std::decay_t<Value>>());
        };
        add(id, Callback(object, unpack), handler);
    }

    /// Removes the first such registration, if there is one.
    void unregist(GBEVENT_ID id, const engine::Trackable* object, engine::MethodId handler);

    /// Calls the handlers that are registered now, in their order. One that is unregistered during the fire
    /// is still called, unless its object has been destroyed.
    void fire(GBEVENT_ID id, const GBEventArg& arg = {});

    /// Registrations whose object is alive: of one event, and of all.
    size_t registrationCount(GBEVENT_ID id) const;
    size_t registrationCount() const;

private:
    using Callback = engine::Callback<const GBEventArg&>;

    void add(GBEVENT_ID id, const Callback& callback, engine::MethodId method);

    std::map<GBEVENT_ID, vek::HandlerList<const GBEventArg&>> m_handlers;
};

/// Leads BaseObject::listen to this bus.
inline GBEvent& busFor(GBEVENT_ID) {
    return *GBEvent::instance();
}
