/*
 * Keeps one quad per tile, all showing parts of a window-sized capture. Offsets rewrite the corner
 * positions but leave the texture coordinates from the constructor, so moving a corner stretches
 * the picture. The window size is read once, at construction.
 */
#include "engine/scene/Grid.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Grid::Grid(int columns, int rows)
    : m_columns(std::max(columns, 1)),
      m_rows(std::max(rows, 1)),
      m_tileSize(winSize().width / m_columns, winSize().height / m_rows),
      m_capture(make<RenderTexture>(winSize())) {
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            m_tiles.push_back(
                m_capture->quadOf({restingPlace(column, row), m_tileSize}, withAlpha(kWhite, 255)));
        }
    }
}

// RenderTexture is complete here but merely declared in the header, and m_capture has to release
// it.
Grid::~Grid() = default;

void Grid::setVertexOffset(int column, int row, Vec2 offset) {
    // Offsets count from the resting place, so they do not add up. With 2 x 2 tiles on 960 x 640,
    // crossing (1, 1) rests at (480, 320), and an offset of (10, 0) puts four corners at (490,
    // 320). At the window's edge some of the four tiles do not exist.
    const Vec2 place = restingPlace(column, row) + offset;
    if (Quad* tile = tileAt(column, row)) tile->bottomLeft.position = place;
    if (Quad* tile = tileAt(column - 1, row)) tile->bottomRight.position = place;
    if (Quad* tile = tileAt(column, row - 1)) tile->topLeft.position = place;
    if (Quad* tile = tileAt(column - 1, row - 1)) tile->topRight.position = place;
}

void Grid::setTileOffset(int column, int row, Vec2 offset) {
    Quad* tile = tileAt(column, row);
    if (!tile) return;
    tile->bottomLeft.position = restingPlace(column, row) + offset;
    tile->bottomRight.position = restingPlace(column + 1, row) + offset;
    tile->topLeft.position = restingPlace(column, row + 1) + offset;
    tile->topRight.position = restingPlace(column + 1, row + 1) + offset;
}

void Grid::drawThrough(const std::function<void()>& drawContent) {
    m_capture->capture(drawContent);
    Renderer::instance().drawWorldQuads(m_tiles, {m_capture->getTexture()});
}

Quad* Grid::tileAt(int column, int row) {
    const bool inside = column >= 0 && column < m_columns && row >= 0 && row < m_rows;
    // Tiles lie row by row from the bottom: with 4 columns, column 1 of row 2 is at index 9.
    return inside ? &m_tiles[row * m_columns + column] : nullptr;
}

Vec2 Grid::restingPlace(int column, int row) const {
    return {m_tileSize.width * column, m_tileSize.height * row};
}

}  // namespace engine
