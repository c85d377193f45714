#include "engine/scene/DrawNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::addPolygon(std::span<const Vec2> corners, Color4 color) {
    const auto vertex = [&](std::size_t index) {
        return Vertex{corners[std::min(index, corners.size() - 1)], color.premultiplied(), {}};
    };
    // A fan about the first corner, two triangles to a quad.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2) {
        m_quads.push_back({vertex(i), vertex(i + 1), vertex(0), vertex(i + 2)});
    }
}

void DrawNode::draw() {
    Renderer::instance().drawQuads(m_quads, {});
}

}  // namespace engine
