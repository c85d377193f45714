/*
 * Reads a node as whatever type the caller asks for, with a fallback where the kinds differ. The
 * string and container readers go through heldOrEmpty; the numeric ones end in asDouble, which
 * takes the first number out of a string with takeNumber.
 */
#include "engine/io/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// The value when it is a T, otherwise an empty T.
template <class T>
const T& heldOrEmpty(const auto& data) {
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

// Removes the text up to the end of its first number and returns that number; 0 when there is none.
double takeNumber(std::string_view& text) {
    // Whatever precedes the number goes too, so "{60,32}" gives 60 and leaves ",32}" for the next
    // call.
    text.remove_prefix(std::min(text.find_first_of("-.0123456789"), text.size()));
    double number = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
    text.remove_prefix(end - text.data());
    // from_chars also accepts "-inf" and "-nan", which read as 0 here.
    return std::isfinite(number) ? number : 0;
}

}  // namespace

double Value::asDouble() const {
    if (const auto* number = std::get_if<double>(&m_data)) return *number;
    if (const auto* flag = std::get_if<bool>(&m_data)) return *flag;
    std::string_view text = asString();
    return takeNumber(text);
}

bool Value::asBool() const {
    return asString() == "true" || asDouble() != 0;
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped first, since casting a double outside int's range is undefined; the cast cuts
    // fractions, 2.9 to 2.
    return static_cast<int>(std::clamp<double>(asDouble(), Limits::min(), Limits::max()));
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

const std::string& Value::asString() const {
    return heldOrEmpty<std::string>(m_data);
}

const Value::Array& Value::asArray() const {
    return heldOrEmpty<Array>(m_data);
}

const Value::Dictionary& Value::asDictionary() const {
    return heldOrEmpty<Dictionary>(m_data);
}

std::vector<float> Value::asNumbers(std::size_t count) const {
    std::vector<float> numbers(count);
    std::string_view text = asString();
    for (float& number : numbers) number = static_cast<float>(takeNumber(text));
    return numbers;
}

const Value& Value::operator[](std::string_view key) const {
    // Returned by reference for a missing key or a node that is no dictionary, so lookups can be
    // chained.
    static const Value null;
    const Dictionary& entries = asDictionary();
    const auto found = entries.find(key);
    return found == entries.end() ? null : found->second;
}

}  // namespace engine
