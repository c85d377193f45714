// Cuts what a node draws into tiles over the whole window, which an action can then bend or move.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Material.h"

namespace engine {

class RenderTexture;

// Columns and rows count from the bottom left; offsets are in window points from the resting place.
class Grid : public Object {
public:
    Grid(int columns, int rows);
    ~Grid() override;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    Size tileSize() const { return m_tileSize; }

    // Moves a crossing of the grid (0..columns, 0..rows) and with it a corner of each tile around it.
    void setVertexOffset(int column, int row, Vec2 offset);
    // Moves one tile as a whole.
    void setTileOffset(int column, int row, Vec2 offset);

    // Captures what `drawContent` draws and shows it on the tiles.
    void drawThrough(const std::function<void()>& drawContent);

private:
    Quad* tileAt(int column, int row);
    Vec2 restingPlace(int column, int row) const;

    int m_columns;
    int m_rows;
    Size m_tileSize;
    Ptr<RenderTexture> m_capture;
    std::vector<Quad> m_tiles;
};

}  // namespace engine
