// Nodes that start out as large as the window and are placed by their bottom-left corner.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace engine {

// The top of a tree, as the director stacks them.
class Scene : public Node {
public:
    Scene();
};

// A node that can take touches and keys while it runs.
class Layer : public Node, public TouchListener, public KeyListener {
public:
    Layer();

    // The layer swallows the touches that it claims. Lower priorities are asked first.
    void setTouchEnabled(bool enabled, int priority = 0);
    void setKeysEnabled(bool enabled);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void listen(bool running);

    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_keysEnabled = false;
};

// A rectangle of the node's colour and opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4 color);
    ColorLayer(Color4 color, Size size);

    void draw() override;
};

// A rectangle that runs from one colour to another along a direction, whose length does not matter.
class GradientLayer : public Layer {
public:
    GradientLayer(Color4 from, Color4 to, Vec2 direction = {0, -1});

    void draw() override;

private:
    Color4 m_from;
    Color4 m_to;
    Vec2 m_direction;
};

}  // namespace engine
