// The kinds of message box, their buttons, and the target that a dialog replies to.
#pragma once

#include <functional>

#include "engine/base/Callback.h"

enum MT_TYPE : int {
    MT_YES = 0,
    MT_YESNO = 1,
};

enum MBCLICK_TYPE : int {
    MBCLICK_YES = 0,  ///< Also the reply of a toast that has faded out.
    MBCLICK_NO = 1,
};

/// Copied into the dialog, which replies with `handler(button)`. Nothing is called when the handler is
/// empty or its object has died meanwhile.
class AlertHandler {
public:
    using PlainCallback = void (*)(MBCLICK_TYPE button, void* userData, const AlertHandler* handler);

    AlertHandler() = default;

    /// `reply` is a member function of `object`, or a lambda, that takes (MBCLICK_TYPE, void* userData),
    /// the button alone, or nothing.
    template <class T, class Reply>
    AlertHandler(T* object, Reply reply, void* userData = nullptr) : m_userData(userData) {
        if constexpr (std::is_member_function_pointer_v<Reply>) {
            store(object, std::bind_front(reply, object));
        } else {
            store(object, std::move(reply));
        }
    }

    explicit AlertHandler(PlainCallback callback, void* userData = nullptr)
        : m_callback(callback), m_userData(userData) {}

    /// Calls `action`, which takes nothing, only when the player confirms.
    template <class T, class Action>
    static AlertHandler onYes(T* object, Action action) {
        return {object, [confirm = engine::Callback<>(object, std::move(action))](MBCLICK_TYPE button) {
                    if (button == MBCLICK_YES) confirm();
                }};
    }

    /// Whether a reply would reach anybody.
    explicit operator bool() const { return m_callback || m_reply; }
    void* userData() const { return m_userData; }

    void operator()(MBCLICK_TYPE button) const {
        if (m_callback) {
            m_callback(button, m_userData, this);
        } else {
            m_reply(button, m_userData);
        }
    }

private:
    template <class T, class Function>
    void store(T* object, Function function) {
        if constexpr (std::is_invocable_v<Function&, MBCLICK_TYPE>) {
            m_reply = {object, [function](MBCLICK_TYPE button, void*) mutable { function(button); }};
        } else {
            m_reply = {object, std::move(function)};
        }
    }

    engine::Callback<MBCLICK_TYPE, void*> m_reply;
    PlainCallback m_callback = nullptr;
    void* m_userData = nullptr;
};
