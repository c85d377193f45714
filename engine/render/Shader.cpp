/*
 * Turns pairs of GLSL sources into programs no sooner than they are needed, and remembers what
 * each program already holds so that choosing it again costs little. New sources or uniform values
 * are only stored; use() builds if there is no program, makes it current and then sends whatever
 * has changed. A failed build is remembered until new sources arrive. The cache hands out shaders
 * by key and holds the standard one from the start.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/base/Console.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The position in this array is the attribute's location, so the order must match the one that the
// vertex data is set up with: a_position is 0, a_color 1 and a_texCoord 2.
constexpr std::array kAttributes{"a_position", "a_color", "a_texCoord"};

// Returns the compiler's complaints.
std::string attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Zeroed, so a stage without complaints yields an empty string. A log longer than 1023
    // characters is cut off there.
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program
    return log.data();
}

// The number of floats picks the GLSL type: three go to a vec3. It writes to the current program,
// so glUseProgram must come first.
void sendUniform(GLint location, const std::vector<float>& value) {
    switch (value.size()) {
        case 1: glUniform1fv(location, 1, value.data()); break;
        case 2: glUniform2fv(location, 1, value.data()); break;
        case 3: glUniform3fv(location, 1, value.data()); break;
        case 4: glUniform4fv(location, 1, value.data()); break;
        default: console::error("A shader uniform must have one to four components.");
    }
}

}  // namespace

const char* const Shader::kStandardVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Medium precision cannot address every pixel of a large sheet.
const char* const Shader::kStandardFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource)) {}

void Shader::setSources(std::string vertexSource, std::string fragmentSource) {
    m_vertexSource = std::move(vertexSource);
    m_fragmentSource = std::move(fragmentSource);
    m_program.reset();
    m_broken = false;
}

void Shader::setUniform(const std::string& name, std::vector<float> value) {
    // Quads already gathered were meant for the old value, and OpenGL reads a uniform when it
    // draws, so they must go out before the value changes.
    Renderer::instance().flush();
    m_uniforms[name] = std::move(value);
    m_uniformsSent = false;
}

bool Shader::use(const float* projectionMatrix) {
    // A broken shader returns here without compiling again, so its error is logged once and not at
    // every draw.
    if (m_broken || (!m_program && !build())) return false;
    glUseProgram(m_program.name());
    // The program keeps its uniforms, and each one sent again costs the driver as much as a draw.
    if (m_uniformsSent && std::ranges::equal(m_sentProjection, std::span(projectionMatrix, 16))) return true;
    glUniformMatrix4fv(m_projectionLocation, 1, GL_FALSE, projectionMatrix);
    for (const auto& [name, value] : m_uniforms) {
        // A name that the program does not use gives location -1, which OpenGL silently ignores.
        sendUniform(glGetUniformLocation(m_program.name(), name.c_str()), value);
    }
    std::ranges::copy(std::span(projectionMatrix, 16), m_sentProjection.begin());
    m_uniformsSent = true;
    return true;
}

bool Shader::build() {
    // A newly linked program has none of the earlier values, so use() must send the matrix and all
    // stored uniforms again.
    m_uniformsSent = false;
    const GLuint program = m_program.create();
    std::string log = attachStage(program, GL_VERTEX_SHADER, m_vertexSource);
    log += attachStage(program, GL_FRAGMENT_SHADER, m_fragmentSource);
    // Bound locations take effect only at linking, so this must precede glLinkProgram.
    for (GLuint index = 0; index < kAttributes.size(); ++index)
        glBindAttribLocation(program, index, kAttributes[index]);
    glLinkProgram(program);

    // A stage that failed to compile makes linking fail too, so this one check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    m_broken = !linked;
    if (m_broken) {
        console::error("A shader does not compile: " + log);
        return false;
    }
    m_projectionLocation = glGetUniformLocation(program, "u_projection");
    return true;
}

ShaderCache::ShaderCache()
    : m_standard(make<Shader>(Shader::kStandardVertexSource, Shader::kStandardFragmentSource)) {
    add(kStandard, m_standard);
}

ShaderCache& ShaderCache::instance() {
    static auto* cache = new ShaderCache;
    return *cache;
}

Shader* ShaderCache::find(const std::string& key) const {
    const auto found = m_shaders.find(key);
    return found == m_shaders.end() ? nullptr : found->second.get();
}

}  // namespace engine
