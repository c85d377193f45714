#include "engine/scene/Label.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

Label::Label(std::string text, std::string font, int fontSize)
    : m_text(std::move(text)), m_font(std::move(font)), m_fontSize(fontSize) {
    render();
}

void Label::setLabelText(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    render();
}

void Label::setFont(const std::string& font, int fontSize) {
    m_font = font;
    m_fontSize = fontSize;
    render();
}

void Label::render() {
    // Made again should the context be lost, so that the pixels need not stay in memory beside the card.
    auto remake = [text = m_text, font = m_font, size = m_fontSize] {
        return text.empty() ? Bitmap() : renderText(text, font, size);
    };
    Bitmap bitmap = remake();
    setDisplayFrame(bitmap.empty()
                        ? nullptr
                        : make<SpriteFrame>(make<Texture>(std::move(bitmap), std::move(remake)).get()));
}

void Label::draw() {
    // Text that starts between two pixels would be blurred.
    Renderer& renderer = Renderer::instance();
    const Transform exact = renderer.transform();
    renderer.setTransform({exact.a, exact.b, exact.c, exact.d, std::round(exact.tx), std::round(exact.ty)});
    Sprite::draw();
    renderer.setTransform(exact);
}

}  // namespace engine
