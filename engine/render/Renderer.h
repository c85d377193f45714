// Draws quads with OpenGL ES 2, gathering those of the same material into one call. A quad joins an earlier
// gathering of its material when nothing gathered since lies under it, since quads that do not overlap may be
// drawn in any order.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Object.h"
#include "engine/io/Bitmap.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer {
public:
    static Renderer& instance();

    // Clears a surface (framebuffer 0 is the window) and runs `drawContent` on it. Passes may nest.
    void drawPass(unsigned framebuffer, Size size, Color4 background,
                  const std::function<void()>& drawContent);

    // From the space of the node being drawn to the world.
    const Transform& transform() const { return m_pass.transform; }
    void setTransform(const Transform& transform) { m_pass.transform = transform; }

    // These take the current space.
    void drawQuad(const Quad& quad, const Material& material);
    void drawQuads(std::span<const Quad> quads, const Material& material);
    // With straight alpha.
    void fillRect(Rect box, Color4 color);
    // This takes world coordinates.
    void drawWorldQuads(std::span<const Quad> quads, const Material& material);

    // Runs `drawContent` so that it shows only where `drawStencil` draws, or only elsewhere. Clips nest.
    void drawClipped(const std::function<void()>& drawStencil, bool inverted,
                     const std::function<void()>& drawContent);

    // Sends what has been gathered. Call it before using OpenGL directly.
    void flush();
    // The pixels of the current pass, premultiplied.
    Bitmap readPixels();

    // To be called when the graphics context is gone or new. Textures, shaders and buffers are then rebuilt
    // as they are next used.
    void contextLost();

    // Since the program started.
    long drawCallCount() const { return m_drawCalls; }

private:
    friend class ScissorScope;

    // Quads of one material, waiting to be drawn, and the box around them.
    struct Batch {
        Material material;
        Ptr<Texture> texture;
        Ptr<Shader> shader;
        std::vector<Quad> quads;
        Rect bounds;
    };

    struct Pass {
        unsigned framebuffer = 0;
        Size size;
        Transform transform;
        std::optional<Rect> scissor;
        int clipDepth = 0;
    };

    Renderer();
    ~Renderer();
    void addWorldQuad(const Quad& quad, const Material& material);
    // The batch that the quad joins: an earlier one of its material or a new one.
    Batch& batchFor(Rect bounds, const Material& material);
    // Draws the batch's quads, which lie in the vertex buffer from `firstQuad` on.
    void drawBatch(const Batch& batch, std::size_t firstQuad);
    bool isOffScreen(const Rect& bounds) const;
    void applyPass();
    void setScissor(std::optional<Rect> box);
    void bindBuffers();
    void applyBlend(const Batch& batch);
    void shiftStencil(const std::function<void()>& drawShape, int from, int to);
    void applyStencilTest();

    Pass m_pass;
    // In the order in which they are to be drawn.
    std::vector<Batch> m_batches;
    std::vector<Quad> m_uploaded;  // the quads of the batches of the last upload, one after another
    Ptr<Texture> m_white;
    GpuHandle m_vertices{GpuHandle::Kind::Buffer};
    GpuHandle m_indices{GpuHandle::Kind::Buffer};
    long m_drawCalls = 0;
};

// While it lives, drawing is limited to a box in world coordinates, within any such limit around it.
class ScissorScope {
public:
    explicit ScissorScope(Rect worldBox);
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;
    ~ScissorScope();

private:
    std::optional<Rect> m_outer;
};

}  // namespace engine
