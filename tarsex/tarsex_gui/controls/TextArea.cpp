/*
 * Keeps the raw text beside the wrapped one that MagicText shows. Both init() and setText() wrap
 * the raw text for the widget's look and width before they hand over to the base class.
 */
#include "tarsex/tarsex_gui/controls/TextArea.h"

#include "tarsex/tarsex_gui/controls/TextLayout.h"

namespace gui {

TextArea::TextArea(Root* root, std::string text, float width)
    : TextArea(root, std::move(text), kDefaultFontSize, width) {}

TextArea::TextArea(Root* root, std::string text, std::string font, float width)
    : TextArea(root, std::move(text), std::move(font), kDefaultFontSize, width) {}

TextArea::TextArea(Root* root, std::string text, int size, float width)
    : TextArea(root, std::move(text), g_pszDefFont, size, width) {}

TextArea::TextArea(Root* root, std::string text, std::string font, int size, float width)
    : MagicText(root, "", MAGIC_NORMAL, std::move(font), size),
      m_areaWidth(width),
      m_rawText(std::move(text)) {}

bool TextArea::init() {
    // The constructor gave the base an empty text, so the wrapped one must be in place before
    // MagicText::init() runs.
    m_text = changeText(m_rawText);
    return MagicText::init();
}

void TextArea::setText(const std::string& text) {
    // Kept without the added breaks, so that shownText() returns what the caller passed in.
    m_rawText = text;
    MagicText::setText(changeText(m_rawText));
}

std::string TextArea::changeText(const std::string& text) const {
    return wrapText(text, m_look, m_areaWidth);
}

}  // namespace gui
