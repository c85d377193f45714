/*
 * Keeps a table of three shader programs and puts them into the engine's shared cache under their
 * keys. The constructor adds them, and reloadShaders() later hands the same sources to the objects
 * already cached. Both walk the same table, so an entry added there is loaded and reloaded alike.
 */
#include "tarsex/tarsex_gui/common/ShaderMgr.h"

#include <array>

#include "engine/render/Shader.h"

using engine::Shader;

namespace gui {
namespace {

// The vertex colour is multiplied in before the brightness is taken, so a tint changes the grey.
// The weights add up to 1, which keeps white white; pure red becomes 0.299. Alpha passes through.
constexpr const char* exsPositionTextureColorGrag_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, color.a);
}
)";

// The sine and cosine are the same at each vertex, so interpolation leaves them unchanged and the
// fragment shader needs no trigonometry of its own.
constexpr const char* exsPositionTextureColorShadow_vert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform float u_sAngle;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying float v_fSin;
varying float v_fCos;

void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_fSin = sin(radians(u_sAngle));
    v_fCos = cos(radians(u_sAngle));
}
)";

// A pixel with alpha below 0.7 takes the shadow colour if the texture is not fully transparent at
// the caster, a point shifted against the shadow's direction. At angle 0 the shift is (-1, 0)
// times u_sFrame * u_texSize, so the shadow falls towards greater x. Pixels outside u_showRect
// start out transparent but can still receive shadow.
constexpr const char* exsPositionTextureColorShadow_frag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
varying float v_fSin;
varying float v_fCos;
uniform mediump vec2 u_texSize;
uniform vec4 u_sColor;
uniform mediump float u_sFrame;
uniform mediump vec4 u_showRect;
uniform sampler2D u_texture;

bool isShown(mediump vec2 p) {
    return p.x >= u_showRect.x && p.x < u_showRect.y && p.y >= u_showRect.z && p.y < u_showRect.w;
}

void main() {
    vec4 color = isShown(v_texCoord) ? v_fragmentColor * texture2D(u_texture, v_texCoord) : vec4(0.0);
    mediump vec2 caster = v_texCoord + u_sFrame * u_texSize * vec2(-v_fCos, v_fSin);
    if (color.a < 0.7 && isShown(caster) && texture2D(u_texture, caster).a > 0.0) color = u_sColor;
    gl_FragColor = color;
}
)";

struct Program {
    const char* key;
    const char* vertexSource;
    const char* fragmentSource;
};

// The array's size must match the entries: a spare one would hold null pointers. The stroke entry
// pairs the standard sources under a key of its own.
std::array<Program, 3> programs() {
    return {{
        {ShaderMgr::kGrey, Shader::kStandardVertexSource, exsPositionTextureColorGrag_frag},
        {ShaderMgr::kStroke, Shader::kStandardVertexSource, Shader::kStandardFragmentSource},
        {ShaderMgr::kShadow, exsPositionTextureColorShadow_vert, exsPositionTextureColorShadow_frag},
    }};
}

}  // namespace

ShaderMgr::ShaderMgr() {
    loadShaders();
}

void ShaderMgr::loadShaders() {
    for (const Program& program : programs()) {
        engine::ShaderCache::instance().add(
            program.key, engine::make<Shader>(program.vertexSource, program.fragmentSource));
    }
}

void ShaderMgr::reloadShaders() {
    for (const Program& program : programs()) {
        // The lookup result is used unchecked, so each key of the table must still be in the
        // cache.
        programForKey(program.key)->setSources(program.vertexSource, program.fragmentSource);
    }
}

Shader* ShaderMgr::programForKey(const std::string& key) const {
    return engine::ShaderCache::instance().find(key);
}

}  // namespace gui
