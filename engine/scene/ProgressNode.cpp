/*
 * Draws a sprite through a scissor rectangle whose size follows the percentage. The sprite is not
 * a child, so its colour and opacity are forwarded and it is visited by hand.
 */
#include "engine/scene/ProgressNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The shown stretch of one axis, as fractions. It is centred on the midpoint as far as the edges allow.
std::pair<float, float> shownStretch(float midpoint, float changeRate, float progress) {
    // A rate of 0 keeps the full length and a rate of 1 follows progress. At progress 0.25 and
    // rate 1, midpoint 0 shows 0 to 0.25, and midpoint 0.5 shows 0.375 to 0.625.
    const float length = std::clamp(lerp(1.0f, progress, changeRate), 0.0f, 1.0f);
    return {std::clamp(midpoint - length / 2, 0.0f, 1 - length), length};
}

}  // namespace

ProgressNode::ProgressNode(Sprite* sprite) : m_sprite(sprite) {
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(sprite->getContentSize());
    // Puts the sprite's bottom-left corner at this node's origin, where the rectangle in draw()
    // expects it.
    sprite->setAnchorPoint({});
    sprite->setPosition({});
}

void ProgressNode::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressNode::setColor(Color3 color) {
    Node::setColor(color);
    m_sprite->setColor(color);
}

void ProgressNode::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    m_sprite->setOpacity(opacity);
}

void ProgressNode::draw() {
    const auto [left, width] = shownStretch(m_midpoint.x, m_changeRate.x, m_percentage / 100);
    const auto [bottom, height] = shownStretch(m_midpoint.y, m_changeRate.y, m_percentage / 100);
    const Size size = m_sprite->getContentSize();
    const Rect shown{size.at(left, bottom), {size.width * width, size.height * height}};
    const ScissorScope scissor(Renderer::instance().transform().apply(shown));
    m_sprite->visit();
}

}  // namespace engine
