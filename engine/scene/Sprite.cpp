/*
 * Turns a rectangle of a texture into one quad for the renderer. The setters fill the same few
 * fields, a texture, a rectangle, a trim offset and a turn, and a new rectangle brings its content
 * size with it. draw() goes from pictureBox() through drawnBox(), which adds the pixel shift, to
 * quadOf() and material(). hides() tests the box that drawnBox() gives too, so the shift counts
 * there as well.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// A picture shown at its own size is moved onto whole pixels, where filtering leaves it sharp.
Vec2 pixelSnap(const Transform& toWorld, Vec2 corner) {
    if (toWorld.a != 1 || toWorld.d != 1 || toWorld.b != 0 || toWorld.c != 0) return {};
    const Vec2 world = toWorld.apply(corner);
    // World (10.3, 4.5) goes to (10, 5), so the shift is (-0.3, 0.5). Without scale or turn, a
    // shift in world units is the same in the node's space, where drawnBox() adds it.
    return Vec2{std::floor(world.x + 0.5f), std::floor(world.y + 0.5f)} - world;
}

}  // namespace

Sprite::Sprite() {
    Node::setAnchorPoint({0.5f, 0.5f});
}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    Sprite::setDisplayFrame(frame);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    m_frame = frame;
    m_texture = frame ? frame->getTexture() : nullptr;
    m_rect = frame ? frame->getRect() : Rect{};
    m_rotated = frame && frame->isRotated();
    m_trimOffset = frame ? frame->getOffset() : Vec2{};
    setContentSize(frame ? frame->getOriginalSize() : Size{});
}

bool Sprite::setImageFile(const std::string& path) {
    Texture* texture = TextureCache::instance().addImage(path);
    if (texture) setDisplayFrame(make<SpriteFrame>(texture));
    return texture;
}

void Sprite::setTexture(Texture* texture) {
    if (texture == m_texture) return;
    m_texture = texture;
    // The turn belonged to the old frame's place in its texture; the rectangle that stays is read
    // upright in the new one.
    m_rotated = false;
    m_frame.reset();
}

void Sprite::setTextureRect(Rect rect) {
    m_rect = rect;
    m_trimOffset = {};
    setContentSize(rect.size);
}

void Sprite::setShader(Shader* shader) {
    // One name for the standard shader, so that sprites batch whichever way they got it.
    m_shader = shader == ShaderCache::instance().standard() ? nullptr : shader;
}

void Sprite::draw() {
    if (getOpacity() == 0 || m_rect.size.empty()) return;
    Renderer& renderer = Renderer::instance();
    renderer.drawQuad(quadOf(drawnBox(renderer.transform())), material());
}

bool Sprite::hides(Rect worldBox) const {
    if (!isVisible() || getOpacity() < 255 || getGrid() || m_rect.size.empty()) return false;
    if (!m_texture || !m_texture->isOpaque() || m_shader || m_blend != BlendFunc{}) return false;
    const Transform toWorld = nodeToWorldTransform();
    if (toWorld.b != 0 || toWorld.c != 0) return false;
    const Rect drawn = toWorld.apply(drawnBox(toWorld));
    return drawn.minX() <= worldBox.minX() && drawn.maxX() >= worldBox.maxX() &&
           drawn.minY() <= worldBox.minY() && drawn.maxY() >= worldBox.maxY();
}

Rect Sprite::drawnBox(const Transform& toWorld) const {
    Rect box = pictureBox();
    box.origin += pixelSnap(toWorld, box.origin);
    return box;
}

Rect Sprite::pictureBox() const {
    const Vec2 offset{m_flipX ? -m_trimOffset.x : m_trimOffset.x, m_flipY ? -m_trimOffset.y : m_trimOffset.y};
    // Content 100 wide, a rectangle of 60 and a trim offset of 5 start the box at 50 + 5 - 30 =
    // 25; flipped, at 50 - 5 - 30 = 15.
    return {getContentSize().centre() + offset - m_rect.size.centre(), m_rect.size};
}

Quad Sprite::quadOf(Rect box) const {
    Quad quad = Quad::of(box, withAlpha(m_texture ? getColor() : kBlack, getOpacity()).premultiplied());
    if (!m_texture) return quad;
    const auto uvAt = [this](float x, float y) {
        // Flipping mirrors the upright picture before any turn in the texture is applied, and
        // leaves the quad's corners where they are.
        return m_texture->uvOf(pixelInTexture(m_rect, m_rotated, {m_flipX ? 1 - x : x, m_flipY ? 1 - y : y}));
    };
    quad.bottomLeft.uv = uvAt(0, 0);
    quad.bottomRight.uv = uvAt(1, 0);
    quad.topLeft.uv = uvAt(0, 1);
    quad.topRight.uv = uvAt(1, 1);
    return quad;
}

Material Sprite::material() const {
    return {m_texture, m_shader, m_blend};
}

}  // namespace engine
