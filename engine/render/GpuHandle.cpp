/*
 * Creates and deletes OpenGL objects, each stamped with the number of the context it was made in.
 * forgetAll moves on to the next number, after which name gives 0 for the older handles and reset
 * no longer deletes their objects.
 */
#include "engine/render/GpuHandle.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

unsigned g_currentContext = 1;

}  // namespace

unsigned GpuHandle::create() {
    reset();
    m_context = g_currentContext;
    switch (m_kind) {
        case Kind::Texture: glGenTextures(1, &m_name); break;
        case Kind::Buffer: glGenBuffers(1, &m_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
        case Kind::Program: m_name = glCreateProgram(); break;
    }
    return m_name;
}

void GpuHandle::reset() {
    // Asks name(), not m_name: after a context loss the same number may belong to a new object,
    // which must not be deleted.
    if (name() != 0) {
        switch (m_kind) {
            case Kind::Texture: glDeleteTextures(1, &m_name); break;
            case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
            case Kind::Program: glDeleteProgram(m_name); break;
        }
    }
    m_name = 0;
}

unsigned GpuHandle::name() const {
    return m_context == g_currentContext ? m_name : 0;
}

void GpuHandle::forgetAll() {
    ++g_currentContext;
}

}  // namespace engine
