// A request's parameters. Every accessor refuses the command when its parameter is missing or malformed.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "protocol/Query.h"

namespace server {

class Params {
public:
    /// More of anything than one request may ask for. A rule that loops over a count or adds to it stays
    /// far from overflow and ends at once.
    static constexpr int kMostCount = 10'000;

    Params() = default;
    explicit Params(protocol::ParamMap values) : m_values(std::move(values)) {}

    bool has(const std::string& key) const { return m_values.contains(key); }

    /// Well-formed UTF-8 without NUL, and so safe to store and to send back.
    const std::string& text(const std::string& key) const;
    std::string textOr(const std::string& key, const std::string& fallback) const;

    /// A whole number from `least` to `most`. Every number that a request carries has a range, so that no
    /// rule does arithmetic or loops on a number that it has not bounded.
    int integer(const std::string& key, int least, int most) const;
    int integerOr(const std::string& key, int fallback, int least, int most) const;

    /// A number that is only compared or looked up, never counted with, such as a token or a session: any
    /// whole number of the protocol's 32 bits.
    int identifier(const std::string& key) const {
        return integer(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }

    /// A place among `size` places: from zero to one less than `size`.
    int index(const std::string& key, int size) const { return integer(key, 0, size - 1); }

    /// How many of something a request asks for: from one to `most`, which is at most `kMostCount`.
    int count(const std::string& key, int most = kMostCount) const;

    /// The pieces between the separators; none for an empty value.
    std::vector<std::string> list(const std::string& key, char separator = ',') const;

private:
    protocol::ParamMap m_values;
};

}  // namespace server
