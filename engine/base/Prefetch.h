// Asks the processor for an object that a loop is about to reach.
#pragma once

#include <cstddef>

namespace engine {

template <class T>
void prefetch(const T* object) {
    constexpr std::size_t kCacheLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += kCacheLine) __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

}  // namespace engine
