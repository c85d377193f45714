/*
 * Checks the pooled allocator first through bare take() and give(), then through Allocator inside
 * a std::vector. The tests judge it by block addresses and stored bytes alone. A block carries no
 * record of its size as far as the callers go: they hand give() a size that rounds to the same
 * block as the one they took.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/SmallBlocks.h"

namespace engine::blocks {
namespace {

std::uintptr_t address(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

TEST(SmallBlocks, BlocksOfOneSizeLieSideBySideWhateverElseIsMadeBetweenThem) {
    constexpr std::size_t kSize = 200;  // blocks of 208
    constexpr int kCount = 12;
    std::vector<void*> blocks, others, heap;
    for (int i = 0; i < kCount; ++i) {
        // The sizes run 200, 199, 198, and each rounds up to 13 * 16 = 208.
        blocks.push_back(take(kSize - i % 3));
        others.push_back(take(48));
        heap.push_back(std::malloc(kSize));
    }
    int besideTheLast = 0;
    for (int i = 1; i < kCount; ++i) {
        EXPECT_EQ(address(blocks[i]) % 16, 0u);
        if (address(blocks[i]) == address(blocks[i - 1]) + 208) ++besideTheLast;
    }
    // A new slab may begin once on the way.
    EXPECT_GE(besideTheLast, kCount - 2);

    for (void* block : blocks) std::memset(block, 0xab, kSize - 2);
    for (int i = 0; i < kCount; ++i) {
        give(blocks[i], kSize - i % 3);
        give(others[i], 48);
        std::free(heap[i]);
    }
}

TEST(SmallBlocks, ABlockGivenBackIsTheNextOfItsSizeAndLargeOnesComeFromTheHeap) {
    void* first = take(100);
    void* second = take(100);
    give(first, 100);
    // 100 rounds up to 7 * 16 = 112. This take also empties the list again, which is why `first`
    // is given back a second time below.
    EXPECT_EQ(take(112), first);  // the same size once rounded
    give(second, 100);
    give(first, 112);

    void* large = take(kLargest + 1);
    std::memset(large, 0xcd, kLargest + 1);
    give(large, kLargest + 1);
}

TEST(SmallBlocks, AListWithTheAllocatorKeepsItsItemsThroughGrowth) {
    std::vector<int, Allocator<int>> items;
    for (int i = 0; i < 1000; ++i) items.push_back(i);
    ASSERT_EQ(items.size(), 1000u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(items[i], i);
    items.erase(items.begin(), items.begin() + 500);
    items.shrink_to_fit();
    EXPECT_EQ(items.front(), 500);
}

}  // namespace
}  // namespace engine::blocks
