// A plain text that breaks itself into lines narrower than a given width.
#pragma once

#include "tarsex/tarsex_gui/controls/MagicText.h"

namespace gui {

class TextArea : public MagicText {
public:
    TextArea(Root* root, std::string text, float width);
    TextArea(Root* root, std::string text, std::string font, float width);
    TextArea(Root* root, std::string text, int size, float width);
    TextArea(Root* root, std::string text, std::string font, int size, float width);

    bool init() override;
    std::string shownText() const override { return m_rawText; }
    void setText(const std::string& text) override;

    // `text` with the line breaks that this widget would give it.
    std::string changeText(const std::string& text) const;

private:
    float m_areaWidth;
    std::string m_rawText;
};

}  // namespace gui
