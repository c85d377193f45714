/*
 * Keeps the base name, piece set and size that spliced pictures share, and leaves the drawing to
 * the subclass's update(). A new base name or size passes through setSizeAndType() before the
 * redraw, while init() draws with the constructor's values as they are.
 */
#include "tarsex/tarsex_gui/controls/SpliceImage.h"

#include "engine/render/RenderTexture.h"
#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

using engine::Bitmap;

namespace gui {

SpliceImage::SpliceImage(Root* root, std::string baseName, int pieceType, engine::Size size)
    : TapArea(root), m_size(size), m_pieceType(pieceType), m_baseName(std::move(baseName)) {}

bool SpliceImage::init() {
    update();
    return true;
}

void SpliceImage::setBasePath(const std::string& baseName) {
    m_baseName = baseName;
    m_pieceType = setSizeAndType(m_baseName);
    update();
}

void SpliceImage::setSize(int width, int height) {
    // Assigned before the pieces are looked up, because setSizeAndType() can only raise the size;
    // this is what lets a frame shrink again.
    m_size = {width, height};
    setBasePath(m_baseName);
}

int SpliceImage::setSizeAndType(const std::string& baseName) {
    const FoundPieces found = findPieces(baseName);
    // With a largest piece 30 wide, a width of 100.7 becomes 100 and a width of 40 becomes 60,
    // room for two pieces side by side.
    m_size = {std::max(std::trunc(m_size.width), 2 * found.largest.width),
              std::max(std::trunc(m_size.height), 2 * found.largest.height)};
    return found.pieceType;
}

void SpliceImage::setDisplayFrameWithData(engine::Sprite* sprite, const void* pixels) {
    const engine::Size size = sprite->getContentSize();
    showBitmapOn(*sprite,
                 Bitmap::fromRaw(pixels, static_cast<int>(size.width), static_cast<int>(size.height)));
}

Bitmap SpliceImage::getImage(const std::string& name) {
    const auto sprite = engine::make<engine::Sprite>(utils::getPicture(name));
    sprite->setAnchorPoint({0, 0});
    return engine::make<engine::RenderTexture>(sprite->getContentSize())->captureBitmap([&] {
        sprite->visit();
    });
}

}  // namespace gui
