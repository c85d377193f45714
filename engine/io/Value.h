// A node of a property list: nothing, a boolean, a number, a string, an array or a dictionary.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Reading never fails: a missing key gives the null value, and a value of another kind is converted
// where that makes sense ("12" to 12, "true" to true) and reads as zero or empty otherwise.
class Value {
public:
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(bool value) : m_data(value) {}
    Value(int value) : m_data(static_cast<double>(value)) {}
    Value(double value) : m_data(value) {}
    Value(const char* value) : m_data(std::string(value)) {}
    Value(std::string value) : m_data(std::move(value)) {}
    Value(Array value) : m_data(std::move(value)) {}
    Value(Dictionary value) : m_data(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    bool isArray() const { return std::holds_alternative<Array>(m_data); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(m_data); }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    // The numbers of a text such as "{{2,4},{60,32}}" in order, cut or padded with zeros to `count`.
    std::vector<float> asNumbers(std::size_t count) const;

    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return asDictionary().contains(key); }

private:
    std::variant<std::monostate, bool, double, std::string, Array, Dictionary> m_data;
};

}  // namespace engine
