// Shows a growing part of a sprite with its children, like a bar that fills. It stands upright.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

// Anchored at its centre and as large as the sprite, which it holds but does not add as a child.
class ProgressNode : public Node {
public:
    explicit ProgressNode(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite; }

    // Kept within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    // Where the picture grows from, in fractions of its size: (0, 1) is the top left.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    // How far each axis follows the percentage: (0, 1) grows in height only.
    void setBarChangeRate(Vec2 rate) { m_changeRate = rate; }

    void setColor(Color3 color) override;
    void setOpacity(std::uint8_t opacity) override;
    void draw() override;

private:
    Ptr<Sprite> m_sprite;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1, 1};
};

}  // namespace engine
