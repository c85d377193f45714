// An off-screen surface to draw into.
#pragma once

#include <functional>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Object {
public:
    explicit RenderTexture(Size size);

    // Clears the surface and sends to it what `drawContent` draws, with the world's origin at its bottom
    // left. Works between frames and in the middle of one.
    void capture(const std::function<void()>& drawContent, Color4 background = {});
    // The same, returning the pixels, with straight alpha.
    Bitmap captureBitmap(const std::function<void()>& drawContent, Color4 background = {});

    Texture* getTexture() const { return m_texture; }
    // The quad that shows a part of the surface where it was drawn.
    Quad quadOf(Rect part, Color4 color) const;

private:
    unsigned framebuffer();

    Ptr<Texture> m_texture;
    GpuHandle m_framebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle m_stencil{GpuHandle::Kind::Renderbuffer};
};

}  // namespace engine
