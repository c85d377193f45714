/*
 * Allocator hooks keep a process-wide count of live heap bytes and its high-water mark, and a
 * measurement resets that mark, runs the work and returns the rise, counting the blocks of all
 * threads.
 */
#include "tests/server/HeapPeak.h"

#include <atomic>
#include <cstddef>
#include <stdexcept>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELTRA_HEAP_HOOKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define KELTRA_HEAP_HOOKS 1
#endif

#ifdef KELTRA_HEAP_HOOKS
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                                         void (*freed)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

namespace server {
namespace {

std::atomic<std::int64_t> g_liveBytes = 0;
std::atomic<std::int64_t> g_mostLiveBytes = 0;

// A failed exchange reloads `most`, so the loop ends once this thread's total is stored or another
// thread has stored one at least as high.
[[maybe_unused]] void onAllocated(const volatile void*, std::size_t size) {
    const std::int64_t live = g_liveBytes += static_cast<std::int64_t>(size);
    for (std::int64_t most = g_mostLiveBytes;
         live > most && !g_mostLiveBytes.compare_exchange_weak(most, live);) {
    }
}

[[maybe_unused]] void onFreed(const volatile void* block) {
#ifdef KELTRA_HEAP_HOOKS
    // The hook is given no size, so the allocator is asked for it.
    g_liveBytes -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(block));
#endif
}

}  // namespace

bool canMeasureHeapPeaks() {
#ifdef KELTRA_HEAP_HOOKS
    return true;
#else
    return false;
#endif
}

std::int64_t heapPeakDuring(const std::function<void()>& work) {
#ifdef KELTRA_HEAP_HOOKS
    // Blocks handed out before count when they are taken back, so only the difference tells.
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(onAllocated, onFreed) > 0;
    if (!hooked) throw std::runtime_error("the allocator took no hooks");
#endif
    // With 100 bytes live, work that takes 50, frees them and takes 30 lifts the mark to 150 and
    // yields 50. Overlapping calls would reset each other's mark.
    const std::int64_t before = g_mostLiveBytes = g_liveBytes.load();
    work();
    return g_mostLiveBytes - before;
}

}  // namespace server
