// The actions that bend or break up the picture of a node through a grid.
#include <algorithm>
#include <numeric>
#include <random>

#include "engine/action/Actions.h"
#include "engine/action/CopyableAction.h"
#include "engine/base/Random.h"
#include "engine/scene/Grid.h"
#include "engine/scene/Node.h"

namespace engine::act {

namespace {

// Gives its node a new grid at every start. Should the node drop that grid, the action runs on unseen.
template <class Self>
class GridAction : public CopyableAction<Self> {
public:
    GridAction(float seconds, int columns, int rows)
        : CopyableAction<Self>(seconds), m_columns(std::max(columns, 1)), m_rows(std::max(rows, 1)) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        m_grid = make<Grid>(m_columns, m_rows);
        target->setGrid(m_grid);
    }

    void stop() override {
        m_grid.reset();
        IntervalAction::stop();
    }

protected:
    int m_columns;
    int m_rows;
    Ptr<Grid> m_grid;
};

class Shake : public GridAction<Shake> {
public:
    Shake(float seconds, int range, int columns, int rows)
        : GridAction(seconds, columns, rows), m_range(range) {}

    void update(float progress) override {
        const int range = progress == 1 ? 0 : m_range;
        for (int row = 0; row <= m_rows; ++row) {
            for (int column = 0; column <= m_columns; ++column) {
                const Vec2 jolt{Random::between(-range, range), Random::between(-range, range)};
                m_grid->setVertexOffset(column, row, jolt);
            }
        }
        // At rest the grid would show the node as it is, at the cost of drawing it twice over the window.
        if (progress == 1 && getTarget()->getGrid() == m_grid) getTarget()->setGrid(nullptr);
    }

    IntervalAction* reverse() const override { return copy(); }

private:
    int m_range;
};

class ShuffleTiles : public GridAction<ShuffleTiles> {
public:
    ShuffleTiles(float seconds, int columns, int rows, unsigned seed, bool gathers)
        : GridAction(seconds, columns, rows), m_seed(seed), m_gathers(gathers), m_places(m_columns * m_rows) {
        std::iota(m_places.begin(), m_places.end(), 0);
        std::ranges::shuffle(m_places, std::minstd_rand(seed));
    }

    void start(Node* target) override {
        GridAction::start(target);
        update(0);  // or a frame drawn before the first tick would give the gathered picture away
    }

    void update(float progress) override {
        const float scatter = m_gathers ? 1 - progress : progress;
        for (int tile = 0; tile < std::ssize(m_places); ++tile) {
            const Vec2 way = cornerOf(m_places[tile]) - cornerOf(tile);
            m_grid->setTileOffset(tile % m_columns, tile / m_columns, way * scatter);
        }
        if (m_gathers && progress == 1 && getTarget()->getGrid() == m_grid) getTarget()->setGrid(nullptr);
    }

    IntervalAction* reverse() const override {
        return create<ShuffleTiles>(getDuration(), m_columns, m_rows, m_seed, !m_gathers);
    }

private:
    Vec2 cornerOf(int tile) const {
        return m_grid->tileSize().at(static_cast<float>(tile % m_columns),
                                     static_cast<float>(tile / m_columns));
    }

    unsigned m_seed;
    bool m_gathers;
    std::vector<int> m_places;  // where each tile goes, counted row by row
};

}  // namespace

IntervalAction* shake(float seconds, int range, int columns, int rows) {
    return create<Shake>(seconds, range, columns, rows);
}

IntervalAction* shuffleTiles(float seconds, int columns, int rows, unsigned seed) {
    return create<ShuffleTiles>(seconds, columns, rows, seed, false);
}

}  // namespace engine::act
