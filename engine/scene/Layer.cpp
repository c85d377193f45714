/*
 * Sets scenes and layers up to cover the window, ties a layer's input to its running state, and
 * draws the two filled kinds of layer. The enable flags are merely stored until the layer runs;
 * entering, exiting and changing a flag all go through listen(), which brings the registrations in
 * line.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

void coverWindow(Node& node) {
    node.setPositionedByCorner(true);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setContentSize(winSize());
}

Color4 mix(Color4 from, Color4 to, float t) {
    const auto channel = [t](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(lerp(a, b, t)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

Scene::Scene() {
    coverWindow(*this);
}

Layer::Layer() {
    coverWindow(*this);
}

void Layer::setTouchEnabled(bool enabled, int priority) {
    m_touchEnabled = enabled;
    m_touchPriority = priority;
    listen(isRunning());
}

void Layer::setKeysEnabled(bool enabled) {
    m_keysEnabled = enabled;
    listen(isRunning());
}

void Layer::onEnter() {
    listen(true);
    Node::onEnter();
}

void Layer::onExit() {
    listen(false);
    Node::onExit();
}

void Layer::listen(bool running) {
    Input& input = Director::instance().input();
    // Removing first keeps a layer from being registered twice, and lets a new priority take
    // effect while it runs.
    input.removeTouchListener(this);
    input.removeKeyListener(this);
    if (running && m_touchEnabled) input.addTouchListener(this, m_touchPriority, true);
    if (running && m_keysEnabled) input.addKeyListener(this);
}

ColorLayer::ColorLayer(Color4 color) : ColorLayer(color, winSize()) {}

// Layer() has already covered the window; this replaces the size but keeps the placing by corner.
ColorLayer::ColorLayer(Color4 color, Size size) {
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
    Node::setContentSize(size);
}

void ColorLayer::draw() {
    Renderer::instance().fillRect({{}, getContentSize()}, withAlpha(getColor(), getOpacity()));
}

GradientLayer::GradientLayer(Color4 from, Color4 to, Vec2 direction)
    : m_from(from), m_to(to), m_direction(direction) {}

void GradientLayer::draw() {
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    // A corner's signs are -1 for left or bottom and 1 for right or top.
    const auto colorAt = [&](float signX, float signY) {
        // Dividing by reach cancels the direction's length and keeps the result within -1 to 1.
        // For (0, -1) the top corners get -1, which is m_from, and the bottom ones 1, which is
        // m_to. For (1, 1) the bottom right gets 0, an even mix. A zero direction shows m_from
        // throughout.
        const float along = reach > 0 ? (signX * m_direction.x + signY * m_direction.y) / reach : -1;
        Color4 color = mix(m_from, m_to, (along + 1) / 2);
        color.a = static_cast<std::uint8_t>(color.a * getOpacity() / 255);
        return color.premultiplied();
    };
    Quad quad = Quad::of({{}, getContentSize()}, {});
    quad.bottomLeft.color = colorAt(-1, -1);
    quad.bottomRight.color = colorAt(1, -1);
    quad.topLeft.color = colorAt(-1, 1);
    quad.topRight.color = colorAt(1, 1);
    Renderer::instance().drawQuad(quad, {});
}

}  // namespace engine
