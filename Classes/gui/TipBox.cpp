#include "Classes/gui/TipBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/gui/Screen.h"

namespace {

constexpr float kStaySeconds = 1.5f;
constexpr float kFadeSeconds = 2;
constexpr float kRiseSpeed = 250;
/// Longer than a board takes to come after the tap that asks for it.
constexpr float kNewsSettleSeconds = 0.5f;
/// Above and below a text of several lines, inside its plate.
constexpr float kTextMargin = 8;
/// Beside the text on a narrowed plate, whose ends fade out.
constexpr float kNarrowTextMargin = 12;

}  // namespace

// The text has no root: a tip belongs to no screen and takes no touches.
TipBox::TipBox(const std::string& text, FontStyleMap styles, bool unasked)
    : Sprite(utils::getPicture("quest_changfukuang.png")),
      m_tipText(attach(this, createInst<FontText>(nullptr, "", "white_1"), centreOf(this))),
      m_words(text),
      m_styles(std::move(styles)),
      m_unasked(unasked) {
    fitPlate();
    setVisible(false);
}

// The plate is stretched to the text's lines and narrowed to the width asked for; on a narrowed plate the
// text takes more lines rather than a size too small to read, and shrinks only for a word longer than the
// plate.
void TipBox::fitPlate() {
    const engine::Size plate = getContentSize();
    if (plate.width <= 0 || plate.height <= 0) return;
    const bool narrowed = m_width > 0 && m_width < plate.width;
    const float wide = narrowed ? m_width / plate.width : 1;
    const float room = m_width - 2 * kNarrowTextMargin;
    showText(narrowed ? brokenToWidth(room) : m_words);
    const engine::Size text = m_tipText->getContentSize();
    const float textScale = narrowed && text.width > room ? std::max(room, 1.0f) / text.width : 1;
    const float tall = std::max(1.0f, (text.height * textScale + 2 * kTextMargin) / plate.height);
    setScaleX(wide);
    setScaleY(tall);
    m_tipText->setScaleX(textScale / wide);
    m_tipText->setScaleY(textScale / tall);
}

std::string TipBox::brokenToWidth(float room) {
    std::vector<bool> inName(m_words.size(), false);
    for (const auto& [placeholder, style] : m_styles) {
        if (style.text.empty()) continue;
        for (std::size_t at = m_words.find(style.text); at != std::string::npos;
             at = m_words.find(style.text, at + 1)) {
            std::fill_n(inName.begin() + static_cast<std::ptrdiff_t>(at), style.text.size(), true);
        }
    }
    // Measured on the tip's own text, which is written afresh with the lines found.
    const auto widthOf = [this](const std::string& line) {
        m_tipText->setText(line);
        return m_tipText->getContentSize().width;
    };
    std::string lines = m_words;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        const bool ends = i == lines.size() || lines[i] == '\n';
        if (!ends && (lines[i] != ' ' || inName[i])) continue;
        if (lastSpace != std::string::npos && widthOf(lines.substr(lineStart, i - lineStart)) > room) {
            lines[lastSpace] = '\n';
            lineStart = lastSpace + 1;
        }
        lastSpace = ends ? std::string::npos : i;
        if (ends) lineStart = i + 1;
    }
    return lines;
}

void TipBox::showText(const std::string& text) {
    m_tipText->setText(text);
    gui::setContentFont(m_tipText, m_styles);
}

void TipBox::fitWidth(float width) {
    if (width == m_width) return;
    m_width = width;
    fitPlate();
}

float TipBox::bandHeight() const {
    return getContentSize().height * getScaleY();
}

void TipBox::show(engine::Callback<engine::Node*> onFadeEnd) {
    m_appeared = true;
    setVisible(true);
    scheduleUpdate();
    runAction(act::sequence(act::delay(kStaySeconds), act::call(this, [this] { m_stayed = true; }),
                            act::fadeOut(kFadeSeconds), act::call(std::move(onFadeEnd))));
}

bool TipBox::hasSettled() const {
    return !m_unasked || m_withALine >= kNewsSettleSeconds;
}

void TipBox::withdraw() {
    stopAllActions();
    setVisible(false);
    setOpacity(255);
    m_upCount = 0;
    m_appeared = false;
    m_stayed = false;
    m_withALine = 0;
}

void TipBox::standAt(float height, bool now) {
    m_height = height;
    if (now) setPositionY(height);
}

bool TipBox::isInPlace() const {
    return getPositionY() == m_height;
}

bool TipBox::makeRoom() {
    return ++m_upCount == 1;
}

void TipBox::update(float seconds) {
    const float left = m_height - getPositionY();
    if (left == 0) return;
    const float step = std::min(std::abs(left), seconds * kRiseSpeed);
    setPositionY(getPositionY() + std::copysign(step, left));
}

void TipBox::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    m_tipText->setOpacity(opacity);
}
