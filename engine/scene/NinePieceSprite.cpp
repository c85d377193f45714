/*
 * Draws a frame as nine quads, from four cuts across and four up. The cuts pair places in the node
 * with fractions of the picture, so a resized node stretches the middle pieces and leaves the
 * corners alone.
 */
#include "engine/scene/NinePieceSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The four cuts along one axis: where they lie in the node, and at which fraction of the picture.
struct Cuts {
    std::array<float, 4> places;
    std::array<float, 4> fractions;
};

Cuts cutsAlong(float pictureLength, float nodeLength) {
    // A 32 pixel picture has caps of 10. On a node of 100 the places are 0, 10, 90, 100 and the
    // fractions 0, 0.3125, 0.6875, 1. On a node of 12 the caps shrink to 6 and the middle has no
    // width.
    const float cap = std::floor(pictureLength / 3);
    const float shownCap = std::min(cap, nodeLength / 2);
    return {{0, shownCap, nodeLength - shownCap, nodeLength},
            {0, cap / pictureLength, 1 - cap / pictureLength, 1}};
}

}  // namespace

NinePieceSprite::NinePieceSprite(SpriteFrame* frame) : m_frame(frame) {
    Node::setAnchorPoint({0.5f, 0.5f});
    if (frame) Node::setContentSize(frame->getRect().size);
}

void NinePieceSprite::draw() {
    // An empty frame must stop here, because cutsAlong() divides by its lengths.
    if (!m_frame || !m_frame->getTexture() || m_frame->getRect().size.empty()) return;
    Texture* texture = m_frame->getTexture();
    const Rect rect = m_frame->getRect();
    const Cuts across = cutsAlong(rect.size.width, getWidth());
    const Cuts up = cutsAlong(rect.size.height, getHeight());
    const Color4 color = withAlpha(getColor(), getOpacity()).premultiplied();

    const auto vertex = [&](int x, int y) {
        const Vec2 pixel = pixelInTexture(rect, m_frame->isRotated(), {across.fractions[x], up.fractions[y]});
        return Vertex{{across.places[x], up.places[y]}, color, texture->uvOf(pixel)};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Quad piece{vertex(x, y), vertex(x + 1, y), vertex(x, y + 1), vertex(x + 1, y + 1)};
            Renderer::instance().drawQuad(piece, {texture});
        }
    }
}

}  // namespace engine
