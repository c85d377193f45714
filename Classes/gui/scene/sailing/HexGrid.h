// Where the hexagons of a sea area lie. Row 0 is the lowest, and even columns stand half a cell higher.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

/// The border of the grid that runs along a cell.
enum SEAPOINT_EDGE : int {
    SEAPOINT_EDGE_NONE = 0,
    SEAPOINT_EDGE_LEFT = 1,
    SEAPOINT_EDGE_BOTTOM_LEFT = 2,
    SEAPOINT_EDGE_RIGHT = 3,
    SEAPOINT_EDGE_BOTTOM = 4,
    SEAPOINT_EDGE_BOTTOM_ODD = 5,
};

struct HexGrid {
    struct Cell {
        int column;
        int row;

        bool operator==(const Cell&) const = default;
    };

    engine::Size size() const;
    engine::Vec2 centreOf(Cell cell) const;
    SEAPOINT_EDGE edgeOf(Cell cell) const;
    bool contains(Cell cell) const;
    /// Only points within a quarter of a cell's width of its centre count, so that a finger which strays
    /// picks up no neighbour.
    std::optional<Cell> cellAt(engine::Vec2 point) const;
    /// The cell whose hexagon holds the point, anywhere in it: the hexagons tile the panel, their corners at
    /// the middles of the cell's sides and at a quarter of its width in from them, top and bottom.
    std::optional<Cell> cellUnder(engine::Vec2 point) const;

    /// Of an event picture on the grid's panel, where the cells stand at 0: lower rows are in front.
    static constexpr int eventZOrder(int row) { return 600 - 100 * row; }

    int columns = 0;
    int rows = 0;
    engine::Size cellSize;
};
