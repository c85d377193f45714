/*
 * Gives a sprite its picture from a frame, an image file or pixels made at run time. Pixels are
 * wrapped in a texture and that in a frame; the variants with a key get their texture from the
 * shared cache.
 */
#include "tarsex/tarsex_gui/common/PictureSource.h"

namespace gui {

bool PictureSource::showOn(engine::Sprite& sprite) const {
    // A frame given at construction wins, then a loaded frame of that name, then the file itself.
    // With no frame and an empty name the sprite keeps what it shows.
    engine::SpriteFrame* frame = m_frame ? m_frame.get() : engine::SpriteFrameCache::instance().find(m_file);
    if (!frame) return !m_file.empty() && sprite.setImageFile(m_file);
    sprite.setDisplayFrame(frame);
    return true;
}

void showBitmapOn(engine::Sprite& sprite, engine::Bitmap bitmap) {
    showBitmapOn(sprite, std::move(bitmap), nullptr);
}

void showBitmapOn(engine::Sprite& sprite, engine::Bitmap bitmap, std::function<engine::Bitmap()> remake) {
    if (bitmap.empty()) {
        sprite.setDisplayFrame(nullptr);
        return;
    }
    sprite.setDisplayFrame(engine::make<engine::SpriteFrame>(
        engine::make<engine::Texture>(std::move(bitmap), std::move(remake))));
}

namespace {

void showTextureOn(engine::Sprite& sprite, engine::Texture* texture) {
    sprite.setDisplayFrame(texture ? engine::make<engine::SpriteFrame>(texture) : nullptr);
}

}  // namespace

void showMadeOn(engine::Sprite& sprite, const std::string& key, const std::function<engine::Bitmap()>& make) {
    showTextureOn(sprite, engine::TextureCache::instance().addMade(key, make));
}

void showMadeOn(engine::Sprite& sprite, const std::string& key, engine::Size extent,
                const std::function<engine::Bitmap()>& make) {
    // Fractions of the extent are cut off: 64.8 x 32 asks for 64 x 32.
    showTextureOn(sprite, engine::TextureCache::instance().addMade(key, static_cast<int>(extent.width),
                                                                   static_cast<int>(extent.height), make));
}

}  // namespace gui
