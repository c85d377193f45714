// What a control is told to show when it is constructed: a sprite frame or an image file.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace gui {

class PictureSource {
public:
    PictureSource(engine::SpriteFrame* frame = nullptr) : m_frame(frame) {}
    // The name of a loaded frame will do as well.
    PictureSource(std::string file) : m_file(std::move(file)) {}
    PictureSource(const char* file) : m_file(file) {}
    PictureSource(std::nullptr_t) {}

    explicit operator bool() const { return m_frame || !m_file.empty(); }

    // False when there is nothing to show or the file cannot be loaded.
    bool showOn(engine::Sprite& sprite) const;

private:
    engine::Ptr<engine::SpriteFrame> m_frame;
    std::string m_file;
};

// Shows pixels made at run time, or nothing for an empty bitmap. The frame may be handed on to other sprites.
void showBitmapOn(engine::Sprite& sprite, engine::Bitmap bitmap);
// The same for pixels that `remake` gives again should the context be lost, which so need not stay in memory
// once they are on the card.
void showBitmapOn(engine::Sprite& sprite, engine::Bitmap bitmap, std::function<engine::Bitmap()> remake);
// The same for pixels that depend only on `key`: those made for another sprite are shown while they are
// cached.
void showMadeOn(engine::Sprite& sprite, const std::string& key, const std::function<engine::Bitmap()>& make);
// The same for pixels of a size known ahead, which are made only when the sprite is first drawn.
void showMadeOn(engine::Sprite& sprite, const std::string& key, engine::Size extent,
                const std::function<engine::Bitmap()>& make);

}  // namespace gui
