// A GLSL program for drawing quads, and the cache that keeps programs by key.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/GpuHandle.h"

namespace engine {

// Attributes: a_position (0, in world coordinates), a_color (1), a_texCoord (2). Uniforms set by the engine:
// mat4 u_projection and sampler2D u_texture. The standard varyings are v_fragmentColor and v_texCoord.
class Shader : public Object {
public:
    static const char* const kStandardVertexSource;
    static const char* const kStandardFragmentSource;

    Shader() = default;
    Shader(std::string vertexSource, std::string fragmentSource);

    // Drops the compiled program. It is compiled when next used, and again after a lost context.
    void setSources(std::string vertexSource, std::string fragmentSource);
    // A float, vec2, vec3 or vec4 for all that is drawn with this shader from now on.
    void setUniform(const std::string& name, std::vector<float> value);

    // Makes it the current program. False, after a logged error, when it does not compile.
    bool use(const float* projectionMatrix);

private:
    bool build();

    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::map<std::string, std::vector<float>> m_uniforms;
    GpuHandle m_program{GpuHandle::Kind::Program};
    int m_projectionLocation = -1;
    bool m_broken = false;
    // What the program holds since it was last built.
    std::array<float, 16> m_sentProjection{};
    bool m_uniformsSent = false;
};

class ShaderCache {
public:
    static constexpr const char* kStandard = "ShaderPositionTextureColor";

    static ShaderCache& instance();

    void add(const std::string& key, Shader* shader) { m_shaders[key] = shader; }
    // Null for an unknown key.
    Shader* find(const std::string& key) const;
    Shader* standard() const { return m_standard; }

private:
    ShaderCache();

    Ptr<Shader> m_standard;
    std::map<std::string, Ptr<Shader>> m_shaders;
};

}  // namespace engine
