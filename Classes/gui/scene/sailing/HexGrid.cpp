#include "Classes/gui/scene/sailing/HexGrid.h"

#include <cmath>

namespace {

/// In cell widths.
constexpr float kColumnPitch = 0.75f;
constexpr float kHitRadius = 0.25f;

bool isRaised(int column) {
    return column % 2 == 0;
}

}  // namespace

engine::Size HexGrid::size() const {
    return {cellSize.width * (1 + kColumnPitch * (columns - 1)), cellSize.height * (rows + 0.5f)};
}

engine::Vec2 HexGrid::centreOf(Cell cell) const {
    const float x = std::trunc(cellSize.width * (0.5f + kColumnPitch * cell.column));
    const float y = std::trunc(cellSize.height * (0.5f + cell.row));
    return {x, isRaised(cell.column) ? std::trunc(y + cellSize.height / 2) : y};
}

SEAPOINT_EDGE HexGrid::edgeOf(Cell cell) const {
    if (cell.column == 0) return cell.row == 0 ? SEAPOINT_EDGE_BOTTOM_LEFT : SEAPOINT_EDGE_LEFT;
    if (cell.row == 0) return isRaised(cell.column) ? SEAPOINT_EDGE_BOTTOM : SEAPOINT_EDGE_BOTTOM_ODD;
    return cell.column == columns - 1 ? SEAPOINT_EDGE_RIGHT : SEAPOINT_EDGE_NONE;
}

bool HexGrid::contains(Cell cell) const {
    return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
}

std::optional<HexGrid::Cell> HexGrid::cellAt(engine::Vec2 point) const {
    const int column = static_cast<int>(point.x / (kColumnPitch * cellSize.width));
    const float rise = isRaised(column) ? cellSize.height / 2 : 0;
    const Cell cell{column, static_cast<int>((point.y - rise) / cellSize.height)};
    if (!contains(cell)) return std::nullopt;

    const engine::Vec2 centre = centreOf(cell);
    const float radius = kHitRadius * cellSize.width;
    if (centre.x - point.x >= radius || centre.distanceTo(point) > radius) return std::nullopt;
    return cell;
}

std::optional<HexGrid::Cell> HexGrid::cellUnder(engine::Vec2 point) const {
    // How far the point lies outside a cell's hexagon; the centres are cut to whole points, which leaves
    // seams of a point between hexagons, so the cell that it lies least outside of holds it.
    constexpr float kSeam = 1;
    const auto outside = [this, point](Cell cell) {
        const engine::Vec2 away = point - centreOf(cell);
        const float across = std::abs(away.y);
        return std::max(across - cellSize.height / 2,
                        std::abs(away.x) - cellSize.width / 2 * (1 - across / cellSize.height));
    };
    // The hexagons of neighbouring columns overlap in x by a quarter of a cell: one of these holds it.
    const int near = static_cast<int>(std::floor(point.x / (kColumnPitch * cellSize.width)));
    std::optional<Cell> best;
    float least = kSeam;
    for (const int column : {near, near - 1}) {
        const float rise = isRaised(column) ? cellSize.height / 2 : 0;
        const int row = static_cast<int>(std::floor((point.y - rise) / cellSize.height));
        for (const Cell cell : {Cell{column, row}, Cell{column, row - 1}, Cell{column, row + 1}}) {
            if (!contains(cell)) continue;
            if (const float by = outside(cell); by <= least) {
                best = cell;
                least = by;
            }
        }
    }
    return best;
}
