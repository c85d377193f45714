/*
 * Checks the geometry of the sailing chart: where centres lie, which cell a touch belongs to,
 * which border a cell carries and how event pictures are stacked. cellAt() accepts a touch only
 * near a centre, cellUnder() anywhere in the hexagon. Tables of worked points are joined by sweeps
 * over whole grids, which hold the two lookups against centreOf() and against each other.
 */
#include "Classes/gui/scene/sailing/HexGrid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Cell = HexGrid::Cell;

/// Ten columns and five rows of the game's cell picture.
constexpr HexGrid kChart{10, 5, {116, 80}};

// Takes a Cell or an optional one, so that results compare as text and a failure shows which cells
// differ.
std::string describe(std::optional<Cell> cell) {
    return cell ? std::to_string(cell->column) + "," + std::to_string(cell->row) : "none";
}

TEST(HexGrid, EvenColumnsStandHalfACellHigherAndThePanelHoldsThemAll) {
    const HexGrid odd{9, 5, {117, 81}};
    // Columns stand three quarters of a width apart, 87 of 116: cell 3,2 lies at 58 + 3 * 87 = 319
    // and 40 + 2 * 80 = 200. In odd, 40.5 is cut to 40 and then 80.5 to 80; a single cut would
    // give 81.
    const struct {
        const HexGrid& grid;
        Cell cell;
        engine::Vec2 centre;
    } cases[] = {
        {kChart, {0, 0}, {58, 80}},
        {kChart, {1, 0}, {145, 40}},
        {kChart, {3, 2}, {319, 200}},
        {kChart, {8, 4}, {754, 400}},
        {kChart, {9, 4}, {841, 360}},
        // Each coordinate is cut to whole points, the height before and after the rise.
        {odd, {0, 0}, {58, 80}},
        {odd, {1, 0}, {146, 40}},
        {odd, {2, 1}, {234, 161}},
    };
    for (const auto& [grid, cell, centre] : cases) {
        EXPECT_EQ(grid.centreOf(cell), centre) << describe(cell);
    }
    // Nine steps of 87 and one width of 116 make 899; five rows and half a cell for the raised
    // columns make 440. Sizes are not cut, hence 445.5.
    EXPECT_EQ(kChart.size(), engine::Size(899, 440));
    EXPECT_EQ(odd.size(), engine::Size(819, 445.5f));
}

TEST(HexGrid, ATouchSelectsACellOnlyNearItsCentre) {
    // The reach is 29, a quarter of 116, with the limit itself outside: 28 to the left hits, 29
    // misses. Diagonally, 20 and 20 are 28.3 away, 21 and 21 are 29.7.
    const struct {
        engine::Vec2 touch;
        std::optional<Cell> cell;
    } cases[] = {
        {{58, 80}, Cell{0, 0}},
        {{58 - 28, 80}, Cell{0, 0}},
        {{58 + 20, 80 + 20}, Cell{0, 0}},
        {{58 + 21, 80 + 21}, std::nullopt},  // still on the hexagon, but beyond a quarter of its width
        {{58 - 29, 80}, std::nullopt},
        {{145, 40 - 25}, Cell{1, 0}},
        {{754, 400}, Cell{8, 4}},
        {{754, 430}, std::nullopt},
        {{101.5f, 60}, std::nullopt},  // halfway between two centres
        // Left of the panel, in what counts as its first column, and further left.
        {{-1, 80}, std::nullopt},
        {{-86, 80}, std::nullopt},
        {{-88, 80}, std::nullopt},
        {{145, -5}, std::nullopt},
        {{841, 445}, std::nullopt},
        {{900, 360}, std::nullopt},
    };
    for (const auto& [touch, cell] : cases) {
        EXPECT_EQ(describe(kChart.cellAt(touch)), describe(cell)) << touch.x << ", " << touch.y;
    }
}

TEST(HexGrid, EveryCellIsFoundAllRoundItsCentre) {
    for (const HexGrid& grid : {kChart, HexGrid{9, 3, {117, 81}}}) {
        // Just inside the quarter, 27.84 against 29, so that rounding does not carry a point over
        // the limit.
        const float reach = 0.24f * grid.cellSize.width;
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                const Cell cell{column, row};
                for (int degrees = 0; degrees < 360; degrees += 30) {
                    const float angle = degrees * static_cast<float>(M_PI) / 180;
                    const engine::Vec2 touch =
                        grid.centreOf(cell) + engine::Vec2{reach * std::cos(angle), reach * std::sin(angle)};
                    ASSERT_EQ(describe(grid.cellAt(touch)), describe(cell)) << degrees << " degrees";
                }
            }
        }
    }
}

TEST(HexGrid, ALessonsTouchCountsAnywhereInItsCellsHexagon) {
    // The edge between 0,0 and 1,0 slants from 87, 40 to 116, 80. At height 62 it lies near x =
    // 103, so 95 is still in 0,0; at height 55 it lies near 98, so 110 is in 1,0.
    const struct {
        engine::Vec2 touch;
        std::optional<Cell> cell;
    } cases[] = {
        {{58, 80}, Cell{0, 0}},
        {{58 + 21, 80 + 21}, Cell{0, 0}},  // beyond the reach of a free course's touch
        {{58 + 50, 80}, Cell{0, 0}},
        {{58, 80 + 39}, Cell{0, 0}},
        {{58, 80 + 41}, Cell{0, 1}},
        // Either side of the edge between a raised column and the next.
        {{95, 62}, Cell{0, 0}},
        {{110, 55}, Cell{1, 0}},
        {{841 + 57, 360}, Cell{9, 4}},
        {{-1, 80}, std::nullopt},
        {{145, -5}, std::nullopt},
        {{902, 360}, std::nullopt},
    };
    for (const auto& [touch, cell] : cases) {
        EXPECT_EQ(describe(kChart.cellUnder(touch)), describe(cell)) << touch.x << ", " << touch.y;
    }
}

TEST(HexGrid, TheHexagonsTileThePanelAndHoldTheCentresTouchTargets) {
    for (const HexGrid& grid : {kChart, HexGrid{9, 3, {117, 81}}}) {
        // Inside the outer cells' middles the panel has no gap between hexagons.
        const engine::Vec2 low = grid.centreOf({0, 0});
        const engine::Vec2 high = grid.centreOf({grid.columns - 1, grid.rows - 1});
        for (float x = 0; x <= grid.size().width; x += 3) {
            for (float y = 0; y <= grid.size().height; y += 3) {
                const engine::Vec2 touch{x, y};
                const std::optional<Cell> near = grid.cellAt(touch);
                if (near) ASSERT_EQ(describe(grid.cellUnder(touch)), describe(near)) << x << ", " << y;
                // The panel's corners lie outside the hexagons, so a cell is demanded only between
                // the outermost centres.
                if (x >= low.x && x <= high.x && y >= low.y && y <= high.y)
                    ASSERT_TRUE(grid.cellUnder(touch)) << x << ", " << y;
            }
        }
    }
}

TEST(HexGrid, BorderCellsCarryTheirEdge) {
    // Its last column, 8, is even and so gets BOTTOM in row 0, where column 9 of kChart gets
    // BOTTOM_ODD. In both the bottom goes before the right edge.
    const HexGrid evenWidth{9, 5, {116, 80}};
    const struct {
        const HexGrid& grid;
        Cell cell;
        SEAPOINT_EDGE edge;
    } cases[] = {
        {kChart, {0, 0}, SEAPOINT_EDGE_BOTTOM_LEFT},
        {kChart, {0, 1}, SEAPOINT_EDGE_LEFT},
        {kChart, {0, 4}, SEAPOINT_EDGE_LEFT},
        {kChart, {1, 0}, SEAPOINT_EDGE_BOTTOM_ODD},
        {kChart, {2, 0}, SEAPOINT_EDGE_BOTTOM},
        {kChart, {9, 0}, SEAPOINT_EDGE_BOTTOM_ODD},
        {kChart, {9, 1}, SEAPOINT_EDGE_RIGHT},
        {kChart, {9, 4}, SEAPOINT_EDGE_RIGHT},
        {kChart, {4, 2}, SEAPOINT_EDGE_NONE},
        {kChart, {5, 4}, SEAPOINT_EDGE_NONE},  // the top row has no border
        {evenWidth, {8, 0}, SEAPOINT_EDGE_BOTTOM},
        {evenWidth, {8, 3}, SEAPOINT_EDGE_RIGHT},
    };
    for (const auto& [grid, cell, edge] : cases) EXPECT_EQ(grid.edgeOf(cell), edge) << describe(cell);
}

TEST(HexGrid, EventPicturesOfLowerRowsStandInFrontAndAboveTheCells) {
    EXPECT_EQ(HexGrid::eventZOrder(0), 600);
    EXPECT_EQ(HexGrid::eventZOrder(4), 200);
    // Four rows lower the order from 600 to 200; at 100 a row, a seventh row would sink to the
    // cells' own level.
    EXPECT_GT(HexGrid::eventZOrder(kChart.rows - 1), 0) << "the cells stand at 0";
}

}  // namespace
