// A request's parameters. Every accessor refuses the command when its parameter is missing or malformed.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "protocol/Query.h"

namespace server {

class Params {
public:
    Params() = default;
    explicit Params(protocol::ParamMap values) : m_values(std::move(values)) {}

    bool has(const std::string& key) const { return m_values.contains(key); }

    /// Well-formed UTF-8 without NUL, and so safe to store and to send back.
    const std::string& text(const std::string& key) const;
    std::string textOr(const std::string& key, const std::string& fallback) const;

    /// A whole number from `least` to `most`.
    int integer(const std::string& key, int least = std::numeric_limits<int>::min(),
                int most = std::numeric_limits<int>::max()) const;
    int integerOr(const std::string& key, int fallback) const;

    /// The pieces between the separators; none for an empty value.
    std::vector<std::string> list(const std::string& key, char separator = ',') const;

private:
    protocol::ParamMap m_values;
};

}  // namespace server
