// Adds the widget library's shader programs to the engine's cache. Disabled widgets use the grey one.
#pragma once

#include <string>

#include "tarsex/tarsex_utils/Singleton.h"

namespace engine {
class Shader;
}

namespace gui {

class ShaderMgr : public vek::Singleton<ShaderMgr> {
public:
    static constexpr const char* kGrey = "ShaderPositionTextureColorGrag";
    static constexpr const char* kStroke = "ShaderPositionTextureColorStroke";
    // Uniforms: u_sAngle (degrees), u_sFrame (the offset's length in units of u_texSize), u_sColor, and
    // u_showRect (x min, x max, y min, y max of the part of the texture to draw).
    static constexpr const char* kShadow = "ShaderPositionTextureColorShadow";

    // Loads the programs.
    ShaderMgr();

    static ShaderMgr* sharedShaderMgr() { return instance(); }
    // The programs stay in the cache.
    static void purgeShaderMgr() { destroyInstance(); }

    // Rebuilds the programs in place, after the graphics context was recreated.
    void reloadShaders();

    // Null for an unknown key.
    engine::Shader* programForKey(const std::string& key) const;

private:
    void loadShaders();
};

}  // namespace gui
