#include "Classes/gui/widget/BagGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(BagGrid, EachLockedCellCostsFourMoreThanTheOneBefore) {
    const struct {
        int firstLocked;
        int last;
        int basePrice;
        int price;
    } cases[] = {
        {64, 64, 2, 4 * 50 + 2},   {64, 65, 2, (4 * 50 + 2) + (4 * 51 + 2)},
        {14, 14, 10, 10},  // the cell at which the steps start costs the base price alone
        {28, 30, 0, 56 + 60 + 64}, {40, 39, 2, 0},  // a cell that is open already costs nothing
    };
    for (const auto& each : cases) {
        EXPECT_EQ(BagGrid::priceOfCells(each.firstLocked, each.last, each.basePrice), each.price)
            << each.firstLocked << " to " << each.last;
    }
}

}  // namespace
