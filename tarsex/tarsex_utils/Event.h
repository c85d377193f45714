// The bindable event through which a widget reports clicks, touches and the like.
#pragma once

#include "tarsex/tarsex_utils/BaseObject.h"
#include "tarsex/tarsex_utils/HandlerList.h"

namespace vek {

/// The base of every event's argument.
struct EventArg {
    /// A handler sets this when the sender must not carry on after the fire. It does not stop other handlers.
    mutable bool handled = false;
};

/// A member of its sender, `Event<UIEventTouchArg> m_evtClick{this};`, which allocates nothing until the
/// first bind. A handler is a member function or lambda that takes (BaseObject* sender, const Arg&), where a
/// base of Arg will do, or nothing at all.
template <class Arg = EventArg>
class Event {
public:
    explicit Event(BaseObject* sender) : m_sender(sender) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// The binding ends with `listener`.
    template <class T, class Handler>
    void bind(T* listener, Handler handler) {
        const engine::Callback<BaseObject*, const Arg&> callback(listener, std::move(handler));
        m_handlers.add(callback, callback.method());
    }

    /// Undoes one bind of that member function.
    void unbind(const engine::Trackable* listener, engine::MethodId handler) {
        m_handlers.remove(listener, handler);
    }

    bool empty() const { return m_handlers.size() == 0; }

    /// Calls the handlers in bind order. The sender is kept alive meanwhile, but may be gone on return.
    void fire(const Arg& arg = Arg()) const {
        const engine::Ptr<engine::Object> sender = m_sender ? m_sender->asObject() : nullptr;
        m_handlers.call(m_sender, arg);
    }

private:
    BaseObject* m_sender;
    HandlerList<BaseObject*, const Arg&> m_handlers;
};

}  // namespace vek
