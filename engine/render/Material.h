// What the renderer draws, quads, and what it draws them with.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Shader;
class Texture;

// The numbers are OpenGL's, as particle files give them.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    SrcColor = 768,
    OneMinusSrcColor = 769,
    SrcAlpha = 770,
    OneMinusSrcAlpha = 771,
    DstAlpha = 772,
    OneMinusDstAlpha = 773,
    DstColor = 774,
    OneMinusDstColor = 775,
};

// All that is drawn is premultiplied by its alpha already, so a source factor of SrcAlpha acts as One.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};

struct Vertex {
    Vec2 position;
    Color4 color;  // premultiplied
    Vec2 uv;       // see Texture::uvOf()
};

struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    // An upright rectangle of one premultiplied colour that shows the whole of a bitmap's texture.
    static constexpr Quad of(Rect box, Color4 color) {
        return {{{box.minX(), box.minY()}, color, {0, 1}},
                {{box.maxX(), box.minY()}, color, {1, 1}},
                {{box.minX(), box.maxY()}, color, {0, 0}},
                {{box.maxX(), box.maxY()}, color, {1, 0}}};
    }
};

struct Material {
    Texture* texture = nullptr;  // none draws the vertex colours alone
    Shader* shader = nullptr;    // none is the standard shader
    BlendFunc blend;

    bool operator==(const Material&) const = default;
};

}  // namespace engine
