// A sprite that shows plain text, as large as that text. setColor() colours it.
#pragma once

#include <string>

#include "engine/io/TextRenderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Label : public Sprite {
public:
    explicit Label(std::string text = {}, std::string font = kDefaultFont, int fontSize = 20);

    void setLabelText(const std::string& text);
    const std::string& getLabelText() const { return m_text; }
    void setFont(const std::string& font, int fontSize);

    void draw() override;
    bool hides(Rect /*worldBox*/) const override { return false; }

private:
    void render();

    std::string m_text;
    std::string m_font;
    int m_fontSize;
};

}  // namespace engine
