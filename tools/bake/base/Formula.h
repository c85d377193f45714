// The `{...}` formulas of templates, recipes and tables. Every value is a string; operators and
// functions read it as a number or a colour where they need one.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Named values. A name that is not found here is looked up in the enclosing scope.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : m_outer(outer) {}

    void set(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    void set(const std::string& name, double value);
    const std::string* find(std::string_view name) const;
    const Scope& outermost() const { return m_outer ? m_outer->outermost() : *this; }

private:
    const Scope* m_outer;
    std::map<std::string, std::string, std::less<>> m_values;
};

/// Replaces each `{formula}` in `text` by its value. `{"` and `{}` are JSON and stay as they are.
std::string interpolate(std::string_view text, const Scope& scope);

/// Everything is true but "" and "0".
bool isTrue(std::string_view value);

}  // namespace bake
