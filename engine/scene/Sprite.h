// A node that shows a rectangle of a texture, anchored at its centre.
#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Without a texture, a sprite is a black rectangle at its opacity whatever its colour: that is what
// backdrops and veils are made of. It has no size until it is given a frame or a texture rectangle.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(SpriteFrame* frame);

    // Shows the frame at its untrimmed size; null leaves the sprite without texture and size.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // The frame last set, whatever has been cropped since.
    SpriteFrame* getDisplayFrame() const { return m_frame; }
    // Shows a whole image file. False, after a logged error, when it cannot be loaded.
    bool setImageFile(const std::string& path);

    // Changes the texture alone; the rectangle stays.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }

    // The part of the texture to show, in pixels from its top left. It also becomes the content size.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return m_rect; }

    // Mirror the picture but not the children.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    // Null is the standard shader.
    void setShader(Shader* shader);
    Shader* getShader() const { return m_shader; }

    void draw() override;
    // When the picture is upright, opaque throughout and drawn at full opacity with the standard shader and
    // blending.
    bool hides(Rect worldBox) const override;

private:
    Rect pictureBox() const;
    // Where draw() puts the picture, in the node's space.
    Rect drawnBox(const Transform& toWorld) const;
    Quad quadOf(Rect box) const;
    Material material() const;

    Ptr<SpriteFrame> m_frame;
    Ptr<Texture> m_texture;
    Ptr<Shader> m_shader;
    Rect m_rect;
    Vec2 m_trimOffset;
    BlendFunc m_blend;
    bool m_rotated = false;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
