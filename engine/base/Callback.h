// A stored call that is skipped once its object has died, and keeps that object alive while it runs.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>

#include "engine/base/Object.h"

namespace engine {

// Identifies a member function whatever its class and signature, so that it can be unbound again.
class MethodId {
public:
    MethodId() = default;
    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodId(Method method) {
        static_assert(sizeof(method) <= sizeof(m_bits));
        std::memcpy(m_bits.data(), &method, sizeof(method));
    }

    bool operator==(const MethodId&) const = default;
    explicit operator bool() const { return *this != MethodId(); }

private:
    std::array<std::size_t, 2> m_bits{};
};

// The part of a callback that does not depend on its arguments.
class CallbackBase {
public:
    // The object that the call is tied to: null when there is none or it has died.
    Trackable* owner() const { return m_owner; }
    MethodId method() const { return m_method; }
    bool expired() const { return m_owned && !m_owner; }
    bool belongsTo(const Trackable* owner) const { return m_owner.refersTo(owner); }
    bool matches(const Trackable* owner, MethodId method) const {
        return m_method == method && belongsTo(owner);
    }

protected:
    CallbackBase() = default;
    CallbackBase(Trackable* owner, MethodId method) : m_owner(owner), m_method(method), m_owned(true) {}

    Ptr<Object> holdOwner() const { return m_owner ? m_owner->asObject() : nullptr; }

private:
    Watch<Trackable> m_owner;
    MethodId m_method;
    bool m_owned = false;
};

// The handler takes either all of `Args` or none of them; its result is ignored.
//
//     Callback<float> tick{this, &Clock::onTick};       // member function
//     Callback<> done{this, [this] { close(); }};       // lambda that lives as long as `this`
//     Callback<> beep{[] { playBeep(); }};              // tied to nothing
template <class... Args>
class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Handler>
    Callback(T* owner, Handler handler) : CallbackBase(owner, idOf(handler)) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            store(std::move(handler));
        } else if constexpr (std::is_invocable_v<Handler, T*, Args...>) {
            store([owner, handler](Args... args) { (owner->*handler)(static_cast<Args&&>(args)...); });
        } else {
            store([owner, handler](Args...) { (owner->*handler)(); });
        }
    }

    template <class Function>
    requires(!std::is_base_of_v<CallbackBase, Function> &&
             (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
        Callback(Function function) {
        store(std::move(function));
    }

    // True when a call would reach a handler.
    explicit operator bool() const { return m_function && !expired(); }

    // Returns whether the handler ran. The handler may destroy or reassign this callback.
    bool operator()(Args... args) const {
        if (!*this) return false;
        const Ptr<Object> owner = holdOwner();
        const auto function = m_function;
        function->call(static_cast<Args&&>(args)...);
        return true;
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void call(Args... args) = 0;
    };

    template <class Function>
    struct TargetOf final : Target {
        explicit TargetOf(Function&& f) : function(std::move(f)) {}
        void call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                function(static_cast<Args&&>(args)...);
            } else {
                function();
            }
        }
        Function function;
    };

    template <class Handler>
    static MethodId idOf([[maybe_unused]] const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) return handler;
        return {};
    }

    template <class Function>
    void store(Function function) {
        share(new TargetOf<Function>(std::move(function)));
    }
    // Not a template, so that every handler of one signature shares the code of the shared pointer.
    void share(Target* target) { m_function.reset(target); }

    std::shared_ptr<Target> m_function;
};

}  // namespace engine
