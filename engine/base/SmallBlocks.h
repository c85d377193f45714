// Memory for the engine's small objects, kept apart from the rest of the heap and together by size.
//
// Nodes and actions made one after another then lie side by side however long the game has run and whatever
// came and went between them, so that a frame that steps and draws thousands of them reads whole cache lines
// of them. Main thread only.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KELTRA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELTRA_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(KELTRA_ADDRESS_SANITIZER)
#include <sanitizer/allocator_interface.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace engine::blocks {

// Blocks up to this size come from the pool; larger ones from the heap.
constexpr std::size_t kLargest = 512;

void* take(std::size_t size);
// `size` is what was asked of take().
void give(void* block, std::size_t size) noexcept;

// Objects and lists live in the pool. Under the address sanitizer they live in the heap, where it sees every
// use after the end and every leak; there each block given back is checked against the size that was taken,
// since the pool files a block under the size that it is given back with.
#if defined(KELTRA_ADDRESS_SANITIZER)
inline void* takeForObject(std::size_t size) {
    return ::operator new(size);
}

inline void giveForObject(void* block, std::size_t size) noexcept {
    if (block && __sanitizer_get_allocated_size(block) != size) {
        std::fprintf(stderr, "A block of %zu bytes was given back as one of %zu.\n",
                     __sanitizer_get_allocated_size(block), size);
        std::abort();
    }
    ::operator delete(block);
}
#else
inline void* takeForObject(std::size_t size) {
    return take(size);
}

inline void giveForObject(void* block, std::size_t size) noexcept {
    give(block, size);
}
#endif

// For a list that a frame reads along with the objects that hold it.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(takeForObject(count * sizeof(T))); }
    void deallocate(T* items, std::size_t count) noexcept { giveForObject(items, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

}  // namespace engine::blocks
