// A picture on the graphics card, and the cache of those that come from files or that the program makes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/io/Bitmap.h"
#include "engine/render/GpuHandle.h"

namespace engine {

// Pixels are uploaded when first drawn, and again after the graphics context was lost, from the bitmap, the
// file or the function that the texture was made of. So making one needs no context, and nothing needs
// registering.
class Texture : public Object {
public:
    explicit Texture(Bitmap bitmap);
    // Pixels that `remake` gives again should the context be lost, so that they need not be kept meanwhile.
    Texture(Bitmap bitmap, std::function<Bitmap()> remake);
    // Of pixels that `make` gives, at the size given, only once it is first drawn: a screen's pictures that
    // are still out of sight as it opens cost nothing until they come into view.
    static Ptr<Texture> madeWhenDrawn(int width, int height, std::function<Bitmap()> make);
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
    // Rises with each draw of any texture; 0 for one never drawn.
    std::uint64_t lastDrawn() const { return m_lastDrawn; }
    // The last value that lastDrawn() of any texture took.
    static std::uint64_t drawsSoFar();
    // Whether its pixels are on the card.
    bool isUploaded() const { return static_cast<bool>(m_handle); }
    // Whether its pixels have been decoded or made, for the card or on it. One of a PNG file or of a maker
    // whose size is known ahead has none until it is first drawn.
    bool hasPixels() const { return isUploaded() || !m_bitmap.empty(); }
    // Whether its pixels are held in memory too: until the first upload, and after it only for one made of
    // a bitmap alone, which nothing could make again.
    bool keepsPixelsInMemory() const { return !m_bitmap.empty(); }
    // Takes its pixels off the card, until it is next drawn. Only one that can make them again gives them up:
    // one of a file or a maker, but no target and none made of a bitmap alone.
    void release();
    // What its pixels take in memory or on the card once drawn.
    std::size_t byteSize() const { return static_cast<std::size_t>(m_width) * m_height * sizeof(Pixel); }

private:
    Texture(int width, int height);
    void upload();

    int m_width;
    int m_height;
    Bitmap m_bitmap;
    std::string m_path;
    std::function<Bitmap()> m_remake;
    bool m_isTarget = false;
    bool m_opaque = false;
    std::uint64_t m_lastDrawn = 0;
    GpuHandle m_handle{GpuHandle::Kind::Texture};
};

class TextureCache {
public:
    static constexpr std::size_t kDefaultSpareBytes = 32 << 20;

    static TextureCache& instance();

    // The texture of an image file; null, after a logged error, when it is missing or no image.
    Texture* addImage(const std::string& path);
    // A picture that the program makes, made once for all who ask by the same key while it is cached, and
    // again by `make` after the context was lost; null when it gives an empty bitmap. Keys of file paths are
    // absolute, so a key that is none cannot clash.
    Texture* addMade(const std::string& key, const std::function<Bitmap()>& make);
    // The same for a maker whose pixels are of a size known ahead, which is called at the first draw; null
    // for a size of no pixels.
    Texture* addMade(const std::string& key, int width, int height, const std::function<Bitmap()>& make);
    // Drops the textures that nobody else holds, but keeps the most recently drawn of them while they take no
    // more than the spare bytes in all, so that a screen opened again soon need not decode its pictures anew.
    void removeUnused();
    // Takes off the card the pixels of the textures that the latest frame did not draw, those last drawn at
    // `drawsBeforeFrame` (what drawsSoFar() was as it began) or before, but for the most recently drawn of
    // them while they take no more than the spare bytes in all. Sheets stay held by their frames whether
    // anything shows them or not, so without this every picture that was ever drawn would stay on the card;
    // and what a form showed that has closed since counts against the spare bytes however lately it was
    // drawn. The director calls it every few seconds.
    void releaseIdle(std::uint64_t drawsBeforeFrame);
    void setSpareBytes(std::size_t bytes) { m_spareBytes = bytes; }
    // What the pixels of the cached textures take on the card.
    std::size_t uploadedBytes() const;
    void clear() { m_textures.clear(); }

private:
    std::unordered_map<std::string, Ptr<Texture>> m_textures;
    std::size_t m_spareBytes = kDefaultSpareBytes;
    bool m_freedSinceGivingBack = false;  // by removeUnused()
};

}  // namespace engine
