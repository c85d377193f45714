/*
 * Collects quads into batches and draws them with OpenGL as late as possible. drawQuad moves a
 * quad into world space, batchFor finds it a batch, and flush uploads and draws all that waits.
 * Waiting quads are drawn with the target, scissor and clip depth in force at the flush, so a
 * change of these has to flush first. Passes, scissors and clips nest, and each puts the outer
 * state back when it ends.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr std::size_t kMostQuadsInABatch = 4096;
// The quads of a flush go to the card in one buffer, as many as 16-bit indices can reach, and each batch
// draws its own stretch of it: a new buffer for every draw costs the driver more than the draw itself.
constexpr std::size_t kMostQuadsInAnUpload = 16384;
// A batch larger than an upload would never fit, and flush would loop forever without taking it.
static_assert(kMostQuadsInABatch <= kMostQuadsInAnUpload, "every batch must fit into an upload");
// How many of the latest batches a quad may pass to join an earlier one of its material. Enough for the
// widgets of a busy screen; looking further back costs more than it saves.
constexpr std::size_t kBatchesPassed = 24;
constexpr int kIndicesPerQuad = 6;

void setCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void pointAttribute(GLuint index, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0. The offset
    // counts from the start of the buffer bound to GL_ARRAY_BUFFER, which must be bound
    // beforehand.
    glVertexAttribPointer(index, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMostQuadsInAnUpload; ++quad) {
        // Two triangles over the corners in the order in which Quad stores them: quad 1 gives 4,
        // 5, 6 and 6, 5, 7. The last quad ends at 16383 * 4 + 3 = 65535, the largest GLushort.
        for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

Rect boundsOf(const Quad& quad) {
    const Vec2 p = quad.bottomLeft.position, q = quad.bottomRight.position;
    const Vec2 r = quad.topLeft.position, s = quad.topRight.position;
    const float left = std::min({p.x, q.x, r.x, s.x}), bottom = std::min({p.y, q.y, r.y, s.y});
    return {left, bottom, std::max({p.x, q.x, r.x, s.x}) - left, std::max({p.y, q.y, r.y, s.y}) - bottom};
}

// Whether two boxes share any area; those that only touch share no pixel.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float left = std::min(a.minX(), b.minX()), bottom = std::min(a.minY(), b.minY());
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

bool isOpaque(const Quad& quad) {
    return (quad.bottomLeft.color.a & quad.bottomRight.color.a & quad.topLeft.color.a &
            quad.topRight.color.a) == 255;
}

}  // namespace

Renderer::Renderer() : m_white(make<Texture>(Bitmap(1, 1, {255, 255, 255, 255}))) {}

Renderer::~Renderer() = default;

Renderer& Renderer::instance() {
    static auto* renderer = new Renderer;
    return *renderer;
}

void Renderer::contextLost() {
    // The waiting quads are dropped, not flushed, since a flush would call OpenGL. Once the
    // handles are forgotten, the next bindBuffers makes both buffers again.
    m_batches.clear();
    GpuHandle::forgetAll();
}

// Passes

void Renderer::drawPass(unsigned framebuffer, Size size, Color4 background,
                        const std::function<void()>& drawContent) {
    // What waits belongs to the outer pass, and must be drawn before its framebuffer and size are
    // replaced.
    flush();
    const Pass outer = std::exchange(m_pass, {framebuffer, size});
    applyPass();
    const Color4 clear = background.premultiplied();
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    drawContent();
    flush();
    m_pass = outer;
    applyPass();
}

void Renderer::applyPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_pass.framebuffer);
    glViewport(0, 0, static_cast<int>(m_pass.size.width), static_cast<int>(m_pass.size.height));
    // Flushes too, but with the new framebuffer already bound, so m_batches must be empty before
    // applyPass is called.
    setScissor(m_pass.scissor);
    applyStencilTest();
}

Bitmap Renderer::readPixels() {
    flush();
    Bitmap bitmap(static_cast<int>(m_pass.size.width), static_cast<int>(m_pass.size.height));
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels());
    // OpenGL gives the bottom row first, a Bitmap holds the top row first.
    bitmap.flipVertically();
    return bitmap;
}

// Quads

void Renderer::drawQuad(const Quad& quad, const Material& material) {
    // The transform is applied now, not at the flush, so quads drawn under different transforms
    // can share a batch.
    Quad world = quad;
    for (Vertex* vertex : {&world.bottomLeft, &world.bottomRight, &world.topLeft, &world.topRight}) {
        vertex->position = m_pass.transform.apply(vertex->position);
    }
    addWorldQuad(world, material);
}

void Renderer::drawQuads(std::span<const Quad> quads, const Material& material) {
    for (const Quad& quad : quads) drawQuad(quad, material);
}

void Renderer::drawWorldQuads(std::span<const Quad> quads, const Material& material) {
    for (const Quad& quad : quads) addWorldQuad(quad, material);
}

void Renderer::fillRect(Rect box, Color4 color) {
    if (color.a > 0) drawQuad(Quad::of(box, color.premultiplied()), {});
}

void Renderer::addWorldQuad(const Quad& quad, const Material& material) {
    const Rect bounds = boundsOf(quad);
    if (isOffScreen(bounds)) return;
    Batch& batch = batchFor(bounds, material);
    batch.bounds = batch.quads.empty() ? bounds : unionOf(batch.bounds, bounds);
    batch.quads.push_back(quad);
}

// Looks back from the latest batch for one of the same material with room. The quad may pass a
// batch only if it does not overlap it, or it would end up beneath what was drawn before it. After
// an icon and a text, a second icon clear of the text joins the first, which makes two draw calls
// instead of three; one that touches the text's area starts a third batch.
Renderer::Batch& Renderer::batchFor(Rect bounds, const Material& material) {
    const std::size_t passable = std::min(m_batches.size(), kBatchesPassed);
    for (std::size_t back = 1; back <= passable; ++back) {
        Batch& batch = m_batches[m_batches.size() - back];
        if (batch.material == material && batch.quads.size() < kMostQuadsInABatch) return batch;
        if (overlaps(batch.bounds, bounds)) break;
    }
    // The material is stored as it came, nulls included, because later quads are compared with it
    // and applyBlend asks whether it names a shader.
    return m_batches.emplace_back(
        Batch{.material = material,
              .texture = material.texture ? material.texture : m_white.get(),
              .shader = material.shader ? material.shader : ShaderCache::instance().standard(),
              .quads = {},
              .bounds = bounds});
}

bool Renderer::isOffScreen(const Rect& bounds) const {
    return !overlaps(bounds, m_pass.scissor.value_or(Rect{{}, m_pass.size}));
}

void Renderer::flush() {
    for (auto first = m_batches.begin(); first != m_batches.end();) {
        m_uploaded.clear();
        auto last = first;
        // Takes whole batches while they fit: four full ones of 4096 quads fill an upload, and a
        // fifth waits for the next round.
        for (; last != m_batches.end() && m_uploaded.size() + last->quads.size() <= kMostQuadsInAnUpload;
             ++last) {
            m_uploaded.insert(m_uploaded.end(), last->quads.begin(), last->quads.end());
        }
        bindBuffers();
        glBufferData(GL_ARRAY_BUFFER, std::ssize(m_uploaded) * sizeof(Quad), m_uploaded.data(),
                     GL_STREAM_DRAW);
        std::size_t firstQuad = 0;
        for (; first != last; ++first) {
            drawBatch(*first, firstQuad);
            // Advances even when drawBatch skipped the batch for want of a usable shader, so the
            // next one still finds its own quads.
            firstQuad += first->quads.size();
        }
    }
    m_batches.clear();
}

void Renderer::drawBatch(const Batch& batch, std::size_t firstQuad) {
    const glm::mat4 projection = glm::ortho(0.0f, m_pass.size.width, 0.0f, m_pass.size.height);
    if (!batch.shader->use(glm::value_ptr(projection))) return;
    glBindTexture(GL_TEXTURE_2D, batch.texture->glName());
    applyBlend(batch);
    // The indices count from the start of the upload, so only the place in the index buffer moves:
    // quad 10 starts at index 60, byte 120.
    const std::size_t firstIndex = firstQuad * kIndicesPerQuad;
    glDrawElements(GL_TRIANGLES, static_cast<int>(batch.quads.size()) * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(GLushort)));
    ++m_drawCalls;
}

void Renderer::bindBuffers() {
    if (!m_indices) {
        const std::vector<GLushort> indices = quadIndices();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.create());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                     GL_STATIC_DRAW);
        m_vertices.create();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.name());
    pointAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    pointAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    pointAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void Renderer::applyBlend(const Batch& batch) {
    BlendFunc blend = batch.material.blend;
    if (blend.source == BlendFactor::SrcAlpha) blend.source = BlendFactor::One;

    // Backgrounds fill most of a frame's pixels, and are much cheaper to copy than to blend.
    const bool covers = blend == BlendFunc{} && !batch.material.shader && batch.texture->isOpaque() &&
                        std::ranges::all_of(batch.quads, isOpaque);
    // With every alpha at 255 the default blend keeps nothing of the ground, so a plain copy looks
    // the same. kBlendReplace needs blending off, as the fixed alpha factors below would otherwise
    // keep part of the old alpha.
    setCapability(GL_BLEND, !covers && blend != kBlendReplace);
    // Alpha has factors of its own, so the target's alpha adds up as coverage whatever the colours
    // do: 0.5 over 0.5 gives 0.75.
    glBlendFuncSeparate(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination), GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

// Clipping

void Renderer::setScissor(std::optional<Rect> box) {
    flush();
    m_pass.scissor = box;
    setCapability(GL_SCISSOR_TEST, box.has_value());
    if (!box) return;
    glScissor(static_cast<int>(box->minX()), static_cast<int>(box->minY()), static_cast<int>(box->size.width),
              static_cast<int>(box->size.height));
}

// The stencil buffer counts the clips that admit a pixel; only those admitted by all are drawn.
void Renderer::drawClipped(const std::function<void()>& drawStencil, bool inverted,
                           const std::function<void()>& drawContent) {
    const auto drawEverywhere = [this] { addWorldQuad(Quad::of({{}, m_pass.size}, {}), {}); };
    const int outside = m_pass.clipDepth, inside = outside + 1;

    flush();
    // Only the outermost clip clears; a nested one must keep the counts of the clips around it.
    if (outside == 0) glClear(GL_STENCIL_BUFFER_BIT);
    if (inverted) {
        // Raises the pixels that the outer clips admit, then lowers the shape again, which leaves
        // only its outside at the new depth.
        shiftStencil(drawEverywhere, outside, inside);
        shiftStencil(drawStencil, inside, outside);
    } else {
        shiftStencil(drawStencil, outside, inside);
    }
    m_pass.clipDepth = inside;
    // shiftStencil leaves its own test and operation set, so this has to follow it before anything
    // else is drawn.
    applyStencilTest();
    drawContent();
    flush();

    // Brings the pixels back to the outer depth for what the outer clip draws next. At depth 0 the
    // test goes off, and the next clip clears.
    if (outside > 0) shiftStencil(drawEverywhere, inside, outside);
    m_pass.clipDepth = outside;
    applyStencilTest();
}

void Renderer::shiftStencil(const std::function<void()>& drawShape, int from, int to) {
    glEnable(GL_STENCIL_TEST);
    // Only pixels at `from` change, so a shape whose quads overlap still moves each pixel once:
    // going from 1 to 2, the second quad finds 2 and is refused.
    glStencilFunc(GL_EQUAL, from, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, to > from ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawShape();
    // The quads must reach OpenGL while colours are masked and the stencil is being written.
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::applyStencilTest() {
    setCapability(GL_STENCIL_TEST, m_pass.clipDepth > 0);
    glStencilFunc(GL_EQUAL, m_pass.clipDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

ScissorScope::ScissorScope(Rect worldBox) {
    Renderer& renderer = Renderer::instance();
    m_outer = renderer.m_pass.scissor;
    // Cut to the outer box, so a nested scope can narrow the visible area but not widen it.
    renderer.setScissor(worldBox.intersection(m_outer.value_or(Rect{{}, renderer.m_pass.size})));
}

ScissorScope::~ScissorScope() {
    Renderer::instance().setScissor(m_outer);
}

}  // namespace engine
