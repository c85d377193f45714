// Small tools for the JSON in which roles are kept and replies are built.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>

#include "server/StoredNumbers.h"

namespace server {

class Command;

/// One typed value of a role's document. Writing to it changes the document.
template <class T>
class Field {
public:
    explicit Field(Json::Value& value) : m_value(value) {}
    Field(const Field&) = default;

    T get() const { return m_value.as<T>(); }
    operator T() const { return get(); }
    operator Json::Value() const { return get(); }

    Field& operator=(const T& value) {
        m_value = value;
        return *this;
    }
    Field& operator=(const Field& other) { return *this = other.get(); }
    /// A count stops at the ends of an int, whatever the record holds.
    Field& operator+=(const T& amount) {
        if constexpr (std::is_same_v<T, int>) return *this = saturated(std::int64_t{get()} + amount);
        return *this = get() + amount;
    }
    Field& operator-=(const T& amount) {
        if constexpr (std::is_same_v<T, int>) return *this = saturated(std::int64_t{get()} - amount);
        return *this = get() - amount;
    }

private:
    Json::Value& m_value;
};

struct Member {
    const char* key;
    Json::Value value;
};

/// `object({{"pos", 3}, {"count", 1}})`
Json::Value object(std::initializer_list<Member> members);

/// Copies every member of `from` into `into`, replacing those of the same name.
void merge(Json::Value& into, const Json::Value& from);

bool contains(const Json::Value& array, const Json::Value& element);

/// Leaves the last `most` elements of an array, the newest of a list that others add to, so that it stays
/// within what its record can carry.
void keepLast(Json::Value& array, Json::ArrayIndex most);

/// An array of the `toJson()` of each of `things`.
template <class Range>
Json::Value toJsonArray(const Range& things) {
    Json::Value array(Json::arrayValue);
    for (const auto& thing : things) array.append(thing.toJson());
    return array;
}

/// An id for a teammate, ship or piece of equipment that nothing else on the game server has.
/// The ids of one role sort as text in the order in which they were made.
std::string newId(Command& command);
/// Which of the role's ids `newId` made `id`, counting from 1: the role's "idsMade" stood there then. Nothing
/// for an id that it did not make for the role.
std::optional<std::int64_t> serialOf(const std::string& roleId, const std::string& id);

/// The countdown to a stored time in seconds since the epoch; 0 once it has passed.
int secondsUntil(const Command& command, std::int64_t time);
/// The seconds since a stored time; 0 for a time still to come.
std::int64_t secondsSince(const Command& command, std::int64_t time);

}  // namespace server
