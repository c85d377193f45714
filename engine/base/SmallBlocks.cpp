#include "engine/base/SmallBlocks.h"

#include <array>
#include <new>

#if defined(KELTRA_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define KELTRA_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define KELTRA_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
// A slab is no leak: only its newest is still named by its size, the others through their blocks.
#define KELTRA_KEEP(slab) __lsan_ignore_object(slab)
#else
#define KELTRA_POISON(block, size) ((void)(block), (void)(size))
#define KELTRA_UNPOISON(block, size) ((void)(block), (void)(size))
#define KELTRA_KEEP(slab) ((void)(slab))
#endif

namespace engine::blocks {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kSlab = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Blocks of one size: those given back, then the rest of the newest slab.
struct SizeClass {
    FreeBlock* free = nullptr;
    char* unused = nullptr;
    char* end = nullptr;
};

std::array<SizeClass, kLargest / kGrain>& sizeClasses() {
    static std::array<SizeClass, kLargest / kGrain> classes;
    return classes;
}

std::size_t classOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

}  // namespace

void* take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t index = classOf(size), blockSize = (index + 1) * kGrain;
    SizeClass& sizes = sizeClasses()[index];
    if (FreeBlock* block = sizes.free) {
        KELTRA_UNPOISON(block, blockSize);
        sizes.free = block->next;
        return block;
    }
    if (static_cast<std::size_t>(sizes.end - sizes.unused) < blockSize) {
        // Slabs last as long as the process: their blocks go round within their size.
        sizes.unused = static_cast<char*>(::operator new(kSlab));
        sizes.end = sizes.unused + kSlab / blockSize * blockSize;
        KELTRA_POISON(sizes.unused, kSlab);
        KELTRA_KEEP(sizes.unused);
    }
    void* block = sizes.unused;
    sizes.unused += blockSize;
    KELTRA_UNPOISON(block, blockSize);
    return block;
}

void give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = classOf(size), blockSize = (index + 1) * kGrain;
    SizeClass& sizes = sizeClasses()[index];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizes.free;
    sizes.free = freed;
    KELTRA_POISON(block, blockSize);
}

}  // namespace engine::blocks
