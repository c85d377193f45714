// What the heap holds at most while some work runs, for tests that a request's memory stays bounded however
// much the server stores.
#pragma once

#include <cstdint>
#include <functional>

namespace server {

/// Only the sanitizers' allocator tells each block that it hands out and takes back.
bool canMeasureHeapPeaks();
inline constexpr char kNoHeapPeaks[] = "only the sanitizer's allocator tells the test what the heap holds";

/// The most that the heap held during `work` beyond what it held before, in bytes; 0 where
/// `canMeasureHeapPeaks` is false.
std::int64_t heapPeakDuring(const std::function<void()>& work);

}  // namespace server
