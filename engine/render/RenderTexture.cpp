/*
 * Draws into a texture through a framebuffer that is made on first use. Both captures run their
 * content as a pass of the shared Renderer, which puts the outer pass back afterwards;
 * captureBitmap also reads the pixels and divides the alpha out of them.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

void undoPremultiplying(Bitmap& bitmap) {
    for (Pixel& pixel :
         std::span(bitmap.pixels(), static_cast<std::size_t>(bitmap.width()) * bitmap.height())) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        // Rounds to the nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The limit of
        // 255 matters after additive drawing, which can leave a channel above its alpha.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
        }
    }
}

}  // namespace

RenderTexture::RenderTexture(Size size)
    : m_texture(Texture::makeTarget(static_cast<int>(size.width), static_cast<int>(size.height))) {}

void RenderTexture::capture(const std::function<void()>& drawContent, Color4 background) {
    Renderer& renderer = Renderer::instance();
    renderer.flush();  // making the framebuffer binds it
    renderer.drawPass(framebuffer(), m_texture->getSize(), background, drawContent);
}

Bitmap RenderTexture::captureBitmap(const std::function<void()>& drawContent, Color4 background) {
    Bitmap bitmap;
    // Reads inside the pass, because readPixels takes the current one and drawPass has restored
    // the outer pass by the time it returns.
    const auto drawAndRead = [&] {
        drawContent();
        bitmap = Renderer::instance().readPixels();
    };
    capture(drawAndRead, background);
    undoPremultiplying(bitmap);
    return bitmap;
}

Quad RenderTexture::quadOf(Rect part, Color4 color) const {
    const Size size = m_texture->getSize();
    Quad quad = Quad::of(part, color);
    for (Vertex* vertex : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
        // Positions count up from the bottom, the point for uvOf down from the top.
        vertex->uv = m_texture->uvOf({vertex->position.x, size.height - vertex->position.y});
    }
    return quad;
}

unsigned RenderTexture::framebuffer() {
    // Also false after a context loss, so the framebuffer and its stencil are then made anew.
    if (m_framebuffer) return m_framebuffer.name();
    const Size size = m_texture->getSize();
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil.create());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<int>(size.width),
                          static_cast<int>(size.height));
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.create());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->glName(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil.name());
    return m_framebuffer.name();
}

}  // namespace engine
