// A short text, usually a number, written with one picture a character.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

// The character c is shown by the frame named base name + c + ".png".
class ImageFont : public Widget {
public:
    ImageFont(Root* root, std::string baseName, std::string text);
    // With "+" before a number that is not negative.
    ImageFont(Root* root, std::string baseName, int number);

    bool init() override;
    std::string shownText() const override { return m_text; }

    void setText(const std::string& text);
    // Without "+".
    void setText(int number);

private:
    engine::SpriteFrame* glyphFrame(char character) const;
    void layOut();

    std::string m_baseName;
    std::string m_text;
    float m_glyphHeight = 0;
    std::vector<engine::Watch<Widget>> m_glyphs;
};

}  // namespace gui
