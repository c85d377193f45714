/*
 * Builds a text entry from a background picture and a CursorTextField on top of it, and passes
 * text and settings on to that field. Both children are made in init(), so the setters and
 * getString() need it to have succeeded first.
 */
#include "tarsex/tarsex_gui/controls/TextInput.h"

#include "tarsex/tarsex_gui/controls/CursorTextField.h"
#include "tarsex/tarsex_gui/controls/TextLook.h"

namespace {

constexpr int kFontSize = 20;
constexpr float kTextMargin = 5;
constexpr engine::Color3 kPlaceholderColor{200, 200, 200};
// The widget is this much smaller than its background, and its input area this much larger than the widget.
constexpr engine::Size kBorder{18, 15};
// A background of 118 by 45 gives a widget of 100 by 30 and an input area of 120 by 55.
constexpr engine::Size kReach{20, 25};

}  // namespace

TextInput::TextInput(gui::Root* root, gui::PictureSource background, std::string placeholder)
    : Widget(root), m_picture(std::move(background)), m_placeholder(std::move(placeholder)) {
    clickTarget = true;
}

bool TextInput::init() {
    m_background = gui::createInst<gui::Widget>(getRoot());
    // On failure the field is not created and m_field stays null.
    if (!m_picture.showOn(*m_background)) return false;
    const engine::Size picture = m_background->getTextureRect().size;
    setContentSize({picture.width - kBorder.width, picture.height - kBorder.height});
    m_background->setAnchorPoint({0, 0.5f});
    m_background->setPosition(0, getHeight() / 2);
    addChild(m_background, 1);

    m_field = CursorTextField::textFieldWithPlaceHolder(m_placeholder, gui::g_pszDefFont, kFontSize);
    m_field->setPlaceHolderColor(kPlaceholderColor);
    // Anchored at its right edge, the field is placed its own width plus the margin along, which
    // puts its left edge at the margin.
    m_field->setAnchorPoint({1, 0.5f});
    m_field->setPosition(m_field->getWidth() + kTextMargin, getHeight() / 2);
    m_field->m_inputArea = {0, 0, getWidth() + kReach.width, getHeight() + kReach.height};
    addChild(m_field, 2);
    return true;
}

void TextInput::setString(const std::string& text) {
    m_field->setDisplay(text);
}
std::string TextInput::getString() const {
    return m_field->getString();
}
void TextInput::setIsOpenIME(bool open) {
    m_field->m_openOnTouch = open;
}
void TextInput::setPassword(bool password) {
    m_field->setPassword(password);
}

void TextInput::setBackScaleX(float scale) {
    // Measured on the background and not on the widget, whose size this method changes, so
    // repeated calls do not multiply their scales.
    const auto [width, height] = m_background->getContentSize();
    m_background->setScaleX(scale);
    setContentSize({scale * width, height});
    m_field->m_inputArea.size.width = scale * width;
    m_field->setPosition(m_field->getWidth() + kTextMargin * scale, height / 2);
}

void TextInput::setBackScaleY(float scale) {
    const auto [width, height] = m_background->getContentSize();
    m_background->setScaleY(scale);
    setContentSize({width, scale * height});
    // Moving the origin back by half the growth keeps the area centred on the unscaled
    // background's middle. With a height of 40 and a scale of 1.5 it runs from -10 to 50, still
    // centred on 20.
    m_field->m_inputArea.origin = {0, -height * (scale - 1) / 2};
    m_field->m_inputArea.size.height = scale * height;
}
