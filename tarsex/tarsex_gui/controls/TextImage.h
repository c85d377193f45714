// A picture with a text at its centre, which can flash red before it changes.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

class TextImage : public gui::Image {
public:
    using Image::Image;

    bool init() override;

    // With `animate` the old text flashes for 0.6 seconds first.
    void setText(const std::string& text, bool animate = false);
    void setText(int number, bool animate = false);
    void setText(float number, bool animate = false);
    // The text last set, even while the flash still shows the old one.
    const std::string& getText() const { return m_text; }
    gui::StaticText* getTextNode() const { return m_textNode; }

    void setTextFont(const std::string& font) { m_textNode->setFont(font); }
    void setTextSize(int size) { m_textNode->setFontSize(size); }
    void setForeColor(engine::Color3 color) { m_textNode->setForeColor(color); }
    void setTextAnchorPoint(engine::Vec2 anchor) { m_textNode->setAnchorPoint(anchor); }
    void setTextPosition(engine::Vec2 position) { m_textNode->setPosition(position); }

private:
    void flash();
    void showText();

    gui::StaticText* m_textNode = nullptr;
    std::string m_text;
};
