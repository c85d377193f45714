// The base of frames and panels that are put together, at any size, from pieces named after a base name.
#pragma once

#include "tarsex/tarsex_gui/controls/SpliceBitmap.h"
#include "tarsex/tarsex_gui/controls/TapArea.h"

namespace gui {

class SpliceImage : public TapArea {
public:
    // `pieceType` is a set of SplicePiece bits.
    SpliceImage(Root* root, std::string baseName, int pieceType, engine::Size size);

    bool init() override;
    std::string pictureName() const override { return m_baseName; }

    // Puts the picture together.
    virtual void update() = 0;
    using Widget::update;

    // Both go on with the pieces that exist under the base name, and grow the size to fit them.
    void setBasePath(const std::string& baseName);
    void setSize(int width, int height);
    // Returns the set of the pieces that exist, and raises the size to twice the largest of them.
    int setSizeAndType(const std::string& baseName);

    // Shows straight RGBA pixels, as many as the sprite's content size has.
    static void setDisplayFrameWithData(engine::Sprite* sprite, const void* pixels);
    // The pixels of a sprite frame, at its untrimmed size.
    static engine::Bitmap getImage(const std::string& name);

protected:
    engine::Size m_size;
    int m_pieceType;
    std::string m_baseName;
};

}  // namespace gui
