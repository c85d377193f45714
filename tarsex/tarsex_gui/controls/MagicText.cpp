#include "tarsex/tarsex_gui/controls/MagicText.h"

#include <algorithm>
#include <span>

#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_gui/controls/TextLayout.h"

namespace gui {
namespace {

constexpr engine::Vec2 kGlyphsAboveShadow{-1, 1};

int g_renders = 0;

// The font's strokes are so thin that a dark outline would show through them and leave the letters hollow.
void embolden(engine::Bitmap& glyphs) {
    constexpr int kCoverageGain = 2;
    for (engine::Pixel& pixel : std::span(glyphs.pixels(), glyphs.width() * glyphs.height())) {
        pixel.a = static_cast<std::uint8_t>(std::min(255, pixel.a * kCoverageGain));
    }
}

// Between the outline and the glyphs in their shared texture: a copy of the outline's last row and one of the
// glyphs' first, so that smoothing at the edge of either picks up its own edge, as it would at the edge of a
// texture of its own.
constexpr int kRowsBetweenLayers = 2;

// The outline behind and the glyphs in front in one texture, the outline on top, so that both draw at once.
engine::Bitmap layersOf(const engine::Bitmap& glyphs) {
    const int width = glyphs.width(), height = glyphs.height();
    engine::Bitmap layers(width, 2 * height + kRowsBetweenLayers);
    const engine::Bitmap outline = outlineOf(glyphs);
    layers.copy(outline, 0, 0);
    layers.copy(outline, 0, height - 1, width, 1, 0, height);
    layers.copy(glyphs, 0, 0, width, 1, 0, height + 1);
    layers.copy(glyphs, 0, height + kRowsBetweenLayers);
    return layers;
}

// What the texture of a text holds: its glyphs, above which an outlined text has its outline.
engine::Bitmap pictureOf(const std::string& text, const TextLook& look, std::optional<TextSpan> only) {
    if (text.empty()) return {};
    engine::Bitmap glyphs = composeText(text, look, only);
    if (look.type != MAGIC_STROKE) return glyphs;
    embolden(glyphs);
    return layersOf(glyphs);
}

// The extents of pictureOf() for a text that has some.
engine::Size pictureSizeOf(const std::string& text, const TextLook& look) {
    const engine::Size glyphs = measureComposed(text, look);
    if (glyphs.empty() || look.type != MAGIC_STROKE) return glyphs;
    return {glyphs.width, 2 * glyphs.height + kRowsBetweenLayers};
}

void showOutlined(engine::Sprite& behind, engine::Sprite& inFront, engine::Texture* texture) {
    if (!texture) {
        behind.setDisplayFrame(nullptr);
        inFront.setDisplayFrame(nullptr);
        return;
    }
    const auto [width, layersHeight] = texture->getSize();
    const float height = (layersHeight - kRowsBetweenLayers) / 2;
    const auto rowsFrom = [&](float top) { return engine::Rect(0, top, width, height); };
    behind.setDisplayFrame(engine::make<engine::SpriteFrame>(texture, rowsFrom(0)));
    inFront.setDisplayFrame(
        engine::make<engine::SpriteFrame>(texture, rowsFrom(height + kRowsBetweenLayers)));
}

}  // namespace

MagicText::MagicText(Root* root, std::string text, EMagicType type, int size)
    : MagicText(root, std::move(text), type, g_pszDefFont, size) {}

MagicText::MagicText(Root* root, std::string text, EMagicType type, std::string font, int size)
    : Widget(root), m_text(std::move(text)), m_look{type, std::move(font), size} {}

bool MagicText::init() {
    m_foreLayer = createInst<Widget>(getRoot());
    m_foreLayer->setAnchorPoint({0, 0});
    addChild(m_foreLayer);
    update();
    return true;
}

std::string MagicText::shownText() const {
    return m_text;
}

void MagicText::update() {
    if (!m_foreLayer || (m_look.type != MAGIC_NORMAL && !m_look.hasBackLayer())) return;

    // The pixels are made once the text is first drawn, so that one out of sight, hidden or changed again
    // before the next frame costs only its measuring; a lost context has them made again, so that they need
    // not stay in memory beside the card.
    const engine::Size size = pictureSizeOf(m_text, m_look);
    engine::Ptr<engine::Texture> texture;
    if (!size.empty()) {
        texture = engine::Texture::madeWhenDrawn(
            static_cast<int>(size.width), static_cast<int>(size.height),
            [text = m_text, look = m_look, only = findOccurrence(m_text, m_tagText, m_tagIndex)] {
                ++g_renders;
                return pictureOf(text, look, only);
            });
    }
    if (m_look.type == MAGIC_STROKE) {
        showOutlined(*this, *m_foreLayer, texture.get());
    } else {
        setDisplayFrame(texture ? engine::make<engine::SpriteFrame>(texture.get()) : nullptr);
        m_foreLayer->setDisplayFrame(m_look.hasBackLayer() ? getDisplayFrame() : nullptr);
    }
    m_foreLayer->setVisible(m_look.hasBackLayer());
    m_foreLayer->setPosition(m_look.type == MAGIC_SHADOW ? kGlyphsAboveShadow : engine::Vec2());

    m_foreLayer->setColor(m_foreColor);
    setColor(m_look.hasBackLayer() ? m_backColor : m_foreColor);
}

template <class T>
void MagicText::change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    update();
}

void MagicText::setText(const std::string& text) {
    change(m_text, text);
}

void MagicText::setFont(const std::string& font) {
    change(m_look.font, font);
}

void MagicText::setFontSize(int size) {
    change(m_look.size, size);
}

void MagicText::setMagicType(EMagicType type) {
    change(m_look.type, type);
}

void MagicText::setFontFrame(vek::TVector4<float> frame) {
    change(m_look.frame, frame);
}

void MagicText::setFirstEmpty(unsigned pixels) {
    change(m_look.firstEmpty, pixels);
}

int MagicText::rendersSoFar() {
    return g_renders;
}

int MagicText::getLineHeight() const {
    return selectFont(m_look.font, m_look.glyphSize()).height;
}

void MagicText::setForeColor(engine::Color3 color) {
    m_foreColor = color;
    if (m_foreLayer) m_foreLayer->setColor(color);
    if (m_look.type == MAGIC_NORMAL) setColor(color);
}

void MagicText::setBackColor(engine::Color3 color) {
    m_backColor = color;
    if (m_look.hasBackLayer()) setColor(color);
}

void MagicText::setTagText(const std::string& tag, int index) {
    m_tagText = tag;
    m_tagIndex = index;
    update();
}

}  // namespace gui
