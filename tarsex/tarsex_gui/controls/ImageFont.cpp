/*
 * Writes a text as a row of Image children, one a character, and sizes the widget to fit. init()
 * takes the row's height from a glyph and then lays out; setText() stores the new text and lays
 * the whole row out again.
 */
#include "tarsex/tarsex_gui/controls/ImageFont.h"

#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"
#include "tarsex/tarsex_utils/VekString.h"

using vek::VekString;

namespace gui {

ImageFont::ImageFont(Root* root, std::string baseName, std::string text)
    : Widget(root), m_baseName(std::move(baseName)), m_text(std::move(text)) {}

ImageFont::ImageFont(Root* root, std::string baseName, int number)
    : ImageFont(root, std::move(baseName), (number >= 0 ? "+" : "") + VekString::int2String(number)) {}

bool ImageFont::init() {
    setSeparateOpacity(0);
    // The digit 1 sets the height for the whole row, so a font needs its picture even if the text
    // has no 1.
    m_glyphHeight = glyphFrame('1')->getOriginalSize().height;
    layOut();
    return true;
}

void ImageFont::setText(const std::string& text) {
    m_text = text;
    layOut();
}

void ImageFont::setText(int number) {
    setText(VekString::int2String(number));
}

engine::SpriteFrame* ImageFont::glyphFrame(char character) const {
    const std::string name = m_baseName + character + ".png";
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().find(name);  // "/" is a glyph, not a path
    return frame ? frame : utils::getPicture(name);
}

void ImageFont::layOut() {
    // The list is emptied before the old glyphs go; a null entry is skipped.
    for (Widget* glyph : std::exchange(m_glyphs, {})) {
        if (glyph) removeChild(glyph);
    }
    float x = 0;
    for (const char character : m_text) {
        auto* glyph = add<Image>(this, at(x, m_glyphHeight / 2).anchor(kLeft), glyphFrame(character));
        m_glyphs.emplace_back(glyph);
        x += glyph->getWidth();
    }
    // No texture rectangle: fading the widget in would show that as a black box.
    setContentSize({x, m_glyphHeight});
}

}  // namespace gui
