// A picture on the graphics card, and the cache of those that come from files.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/io/Bitmap.h"
#include "engine/render/GpuHandle.h"

namespace engine {

// Pixels are uploaded when first drawn, and again after the graphics context was lost, from the bitmap or
// the file that the texture was made of. So making one needs no context, and nothing needs registering.
class Texture : public Object {
public:
    explicit Texture(Bitmap bitmap);
    // Null, after a logged error, when the file is missing or no image.
    static Ptr<Texture> load(const std::string& path);
    // Blank, for a RenderTexture to draw into.
    static Ptr<Texture> makeTarget(int width, int height);
    ~Texture() override;

    static int liveCount();

    Size getSize() const { return {m_width, m_height}; }
    // Empty unless it comes from a file.
    const std::string& getPath() const { return m_path; }
    // The texture coordinates of a point given in pixels from the top left.
    Vec2 uvOf(Vec2 pixel) const;
    // Whether drawing it can skip blending; known from the first upload on.
    bool isOpaque() const { return m_opaque; }

    // The OpenGL name, after uploading if need be. May change which texture is bound.
    unsigned glName();

private:
    Texture(int width, int height);
    void upload();

    int m_width;
    int m_height;
    Bitmap m_bitmap;
    std::string m_path;
    bool m_isTarget = false;
    bool m_opaque = false;
    GpuHandle m_handle{GpuHandle::Kind::Texture};
};

class TextureCache {
public:
    static TextureCache& instance();

    // The texture of an image file; null, after a logged error, when it is missing or no image.
    Texture* addImage(const std::string& path);
    // Drops the textures that nobody else holds.
    void removeUnused();
    void clear() { m_textures.clear(); }

private:
    std::unordered_map<std::string, Ptr<Texture>> m_textures;
};

}  // namespace engine
