// The argument of a bus event.
#pragma once

#include <json/value.h>

#include <any>
#include <source_location>
#include <type_traits>

/// Holds a copy of one value of any type; GBEventID.h says which type each event carries.
class GBEventArg {
public:
    GBEventArg() = default;
    GBEventArg(std::nullptr_t) {}
    GBEventArg(Json::Value value) : m_value(std::move(value)) {}

    template <class T>
    requires(!std::is_base_of_v<Json::Value, T>) GBEventArg(T value) : m_value(std::move(value)) {}

    /// The value, which must have been fired as exactly this type: any other is reported as an assertion.
    /// Then, and for an event without argument, the result is an empty T.
    template <class T>
    const T& as(std::source_location caller = std::source_location::current()) const {
        if (const T* value = std::any_cast<T>(&m_value)) return *value;
        reportMismatch(caller);
        static const T kEmpty{};
        return kEmpty;
    }

    const Json::Value& json(std::source_location caller = std::source_location::current()) const {
        return as<Json::Value>(caller);
    }

private:
    void reportMismatch(std::source_location caller) const;

    std::any m_value;
};
