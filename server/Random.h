// The server's dice. The same seed gives the same rolls with every standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace server {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    /// From `least` to `most`, both included.
    int between(int least, int most);

    /// An index into `count` things, of which there must be at least one.
    std::size_t index(std::size_t count);

    /// From 0 up to but not including 1.
    double fraction();

    /// True `chance` times in a hundred.
    bool percent(int chance) { return between(0, 99) < chance; }

    /// An index, each as likely as its weight.
    std::size_t weighted(const std::vector<int>& weights);

    template <class T>
    const T& pick(const std::vector<T>& choices) {
        return choices[index(choices.size())];
    }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t left = items.size(); left > 1; --left)
            std::swap(items[left - 1], items[index(left)]);
    }

private:
    std::mt19937_64 m_engine;
};

}  // namespace server
