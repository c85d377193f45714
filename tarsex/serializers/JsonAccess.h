// Reading any JSON value without ever throwing or changing it.
//
// Replies and tables come from outside, and the JSON library throws when a value has another type than
// expected, so the game reads through these functions. Each takes a value and a path of any length:
//
//     json::asInt(reply, "ship", "level")       json::at(table, itemId)
//     json::asString(reply, "names", 0)         for (const Json::Value& row : json::at(reply, "list"))
//
// A path that leads nowhere reads as null: 0, false or the empty string.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace json {

/// The member of an object; null for any other value.
const Json::Value& child(const Json::Value& value, std::string_view name);
/// The element of an array or, of an object, the member whose name is this number in decimal.
const Json::Value& child(const Json::Value& value, std::int64_t index);

inline const Json::Value& at(const Json::Value& value) {
    return value;
}

/// The value that the path leads to. The reference lives as long as `value` stays unchanged.
template <class Key, class... Path>
const Json::Value& at(const Json::Value& value, const Key& key, const Path&... path) {
    return at(child(value, key), path...);
}

/// Whether the path leads to something other than null.
template <class... Path>
bool has(const Json::Value& value, const Path&... path) {
    return !at(value, path...).isNull();
}

/// The number of elements or members; 0 for anything else.
template <class... Path>
int size(const Json::Value& value, const Path&... path) {
    return static_cast<int>(at(value, path...).size());
}

/// Numbers: a real is truncated, a boolean is 0 or 1, and a text gives the number that it starts with.
/// asInt keeps the low 32 bits of a larger integer.
std::int64_t asInt64(const Json::Value& value);
int asInt(const Json::Value& value);
double asDouble(const Json::Value& value);
float asFloat(const Json::Value& value);
/// True for a number other than 0 and for a text, array or object that is not empty.
bool asBool(const Json::Value& value);
/// An integer in decimal, a real with six decimals, "true" or "false"; empty for an array or object.
std::string asString(const Json::Value& value);

template <class... Path>
std::int64_t asInt64(const Json::Value& value, const Path&... path) {
    return asInt64(at(value, path...));
}

template <class... Path>
int asInt(const Json::Value& value, const Path&... path) {
    return asInt(at(value, path...));
}

template <class... Path>
double asDouble(const Json::Value& value, const Path&... path) {
    return asDouble(at(value, path...));
}

template <class... Path>
float asFloat(const Json::Value& value, const Path&... path) {
    return asFloat(at(value, path...));
}

template <class... Path>
bool asBool(const Json::Value& value, const Path&... path) {
    return asBool(at(value, path...));
}

template <class... Path>
std::string asString(const Json::Value& value, const Path&... path) {
    return asString(at(value, path...));
}

/// The member to write to: `json::edit(m_json, "coin") = 5`. It is added if need be, and a `value` that is
/// no object becomes one.
Json::Value& edit(Json::Value& value, const std::string& name);

/// Parses `text`, which may hold comments. On failure `out` is null.
bool parse(std::string_view text, Json::Value& out);

}  // namespace json
