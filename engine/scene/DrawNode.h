// A node that shows filled convex polygons.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    void addPolygon(std::span<const Vec2> corners, Color4 color);
    void clear() { m_quads.clear(); }

    void draw() override;

private:
    std::vector<Quad> m_quads;
};

}  // namespace engine
