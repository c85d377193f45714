// Owns one OpenGL object, and knows when the context that it lived in is gone.
#pragma once

namespace engine {

class GpuHandle {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program };

    explicit GpuHandle(Kind kind) : m_kind(kind) {}
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { reset(); }

    // Makes a new, empty object in the current context.
    unsigned create();
    void reset();
    // 0 before create() and after the context was lost.
    unsigned name() const;
    explicit operator bool() const { return name() != 0; }

    // Declares all objects gone, without calling OpenGL.
    static void forgetAll();

private:
    Kind m_kind;
    unsigned m_name = 0;
    unsigned m_context = 0;
};

}  // namespace engine
