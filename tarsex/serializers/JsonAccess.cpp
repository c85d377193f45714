/*
 * Turns JSON values of any type into plain numbers, flags and texts, with a neutral result where a
 * value does not fit. The child() lookups take one step of a path and fall back to a shared null,
 * which the converters read as zero, false or empty. The integer readers fall back on asDouble()
 * for types they do not handle themselves. Only edit() and parse() write to the value they are
 * given.
 */
#include "tarsex/serializers/JsonAccess.h"

#include <json/reader.h>

#include <charconv>
#include <cmath>

#include "tarsex/tarsex_utils/VekString.h"

namespace json {
namespace {

// "12abc" gives 12. Text that starts with no number, a space or a plus sign gives 0, as does a
// number too large for the type, because from_chars then leaves the initial 0 alone.
template <class Number>
Number leadingNumber(const std::string& text) {
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Converting a real that the integer cannot hold is undefined, so such a real reads as 0.
std::int64_t truncated(double real) {
    // NaN fails the comparison too and so reads as 0.
    constexpr double kLimit = 0x1p63;
    return std::abs(real) < kLimit ? static_cast<std::int64_t>(real) : 0;
}

}  // namespace

const Json::Value& child(const Json::Value& value, std::string_view name) {
    // find() adds no member, and the two pointers spare the view a terminating zero.
    const Json::Value* member =
        value.isObject() ? value.find(name.data(), name.data() + name.size()) : nullptr;
    return member ? *member : Json::Value::nullSingleton();
}

const Json::Value& child(const Json::Value& value, std::int64_t index) {
    if (value.isObject()) return child(value, std::to_string(index));
    // The range is checked before the cast, which would otherwise turn an index of 2^32 into 0.
    const bool inArray = value.isArray() && index >= 0 && index < value.size();
    return inArray ? value[static_cast<Json::ArrayIndex>(index)] : Json::Value::nullSingleton();
}

std::int64_t asInt64(const Json::Value& value) {
    switch (value.type()) {
        // Integers skip the detour through double, which would round those beyond 2^53.
        case Json::intValue: return value.asInt64();
        case Json::uintValue: return static_cast<std::int64_t>(value.asUInt64());
        case Json::stringValue: return leadingNumber<std::int64_t>(value.asString());
        default: return truncated(asDouble(value));
    }
}

int asInt(const Json::Value& value) {
    return static_cast<int>(asInt64(value));
}

double asDouble(const Json::Value& value) {
    if (value.isString()) return leadingNumber<double>(value.asString());
    return value.isConvertibleTo(Json::realValue) ? value.asDouble() : 0;
}

float asFloat(const Json::Value& value) {
    return static_cast<float>(asDouble(value));
}

bool asBool(const Json::Value& value) {
    // Only emptiness counts for a text, so "0" and "false" are true.
    if (value.isString()) return !value.asString().empty();
    return value.isConvertibleTo(Json::booleanValue) ? value.asBool() : !value.empty();
}

std::string asString(const Json::Value& value) {
    if (value.type() == Json::realValue) return vek::VekString::double2String(value.asDouble());
    return value.isConvertibleTo(Json::stringValue) ? value.asString() : std::string();
}

Json::Value& edit(Json::Value& value, const std::string& name) {
    // Whatever a non-object held, such as an array's elements, is dropped here.
    if (!value.isObject()) value = Json::Value(Json::objectValue);
    return value[name];
}

bool parse(std::string_view text, Json::Value& out) {
    try {
        if (Json::Reader().parse(text.data(), text.data() + text.size(), out, true)) return true;
    } catch (const Json::Exception&) {
        // The library throws instead of failing when the nesting is too deep.
    }
    // A failed parse may leave a partly filled value behind, so it is cleared.
    out = Json::Value();
    return false;
}

}  // namespace json
