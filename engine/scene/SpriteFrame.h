// One picture within a texture, and the cache that finds the pictures of sprite sheets by name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    // The whole texture.
    explicit SpriteFrame(Texture* texture);
    // `rect` is in pixels from the texture's top left, with the picture's upright width and height.
    SpriteFrame(Texture* texture, Rect rect);
    // A rotated picture lies turned a quarter clockwise in the texture. `offset` leads from the centre of the
    // untrimmed picture to that of the trimmed one.
    SpriteFrame(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

    Texture* getTexture() const { return m_texture; }
    Rect getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    Vec2 getOffset() const { return m_offset; }
    Size getOriginalSize() const { return m_originalSize; }

    // Where the words that the picture draws in itself stand, as a button's caption, in points from its
    // bottom left; empty where it draws none.
    Rect getWords() const { return m_words; }
    void setWords(Rect words) { m_words = words; }

    // Its name in its sheet or the path of its file; empty for a picture made at run time.
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

private:
    Ptr<Texture> m_texture;
    Rect m_rect;
    bool m_rotated;
    Vec2 m_offset;
    Size m_originalSize;
    Rect m_words;
    std::string m_name;
};

// Where in its texture a point of a picture lies; `fraction` counts from the upright picture's bottom left.
constexpr Vec2 pixelInTexture(Rect rect, bool rotated, Vec2 fraction) {
    const Vec2 point = rect.size.at(fraction.x, fraction.y);
    return rect.origin + (rotated ? Vec2{point.y, point.x} : Vec2{point.x, rect.size.height - point.y});
}

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Adds the frames of a sheet's property list, once; names already known keep their frame. A sheet that
    // overflows one texture lists the property lists of its further pages under "pages" in its metadata.
    // False, after a logged error, when the sheet cannot be read.
    bool addSheet(const std::string& plistPath);
    // Forgets the frames that the sheet brought. Sprites that show one keep it.
    void removeSheet(const std::string& plistPath);
    // How many times a sheet's page was parsed; one that is added again unchanged is not parsed again.
    static int pagesRead();

    void add(const std::string& name, SpriteFrame* frame);
    // Forgets one frame. Sprites that show it keep it.
    void remove(const std::string& name) { m_frames.erase(name); }
    // Null for an unknown name.
    SpriteFrame* find(const std::string& name) const;
    void clear();

private:
    std::unordered_map<std::string, Ptr<SpriteFrame>> m_frames;
    std::unordered_map<std::string, std::vector<std::string>> m_namesBySheet;
};

}  // namespace engine
