/*
 * Keeps the text, placeholder, colours and mask flag apart from what the label shows, and rebuilds
 * the label through refresh() whenever one of them is set. Keyboard input arrives through the
 * TextListener methods once attachKeyboard() has made the field the text focus of the director's
 * Input. Attaching, detaching and editing from the keyboard first ask the delegate, if there is
 * one, and a true answer stops the step.
 */
#include "engine/input/TextField.h"

#include "engine/io/Utf8.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

Input& input() {
    return Director::instance().input();
}

}  // namespace

TextField::TextField(std::string font, int fontSize) : Label({}, std::move(font), fontSize) {}

void TextField::setString(const std::string& text) {
    m_text = text;
    refresh();
}

void TextField::setMasked(bool masked) {
    m_masked = masked;
    refresh();
}

void TextField::setPlaceHolder(const std::string& text) {
    m_placeHolder = text;
    refresh();
}

void TextField::setPlaceHolderColor(Color3 color) {
    m_placeHolderColor = color;
    refresh();
}

void TextField::setColor(Color3 color) {
    m_textColor = color;
    refresh();
}

void TextField::refresh() {
    if (m_text.empty()) {
        setLabelText(m_placeHolder);
    } else {
        // Counts characters, not bytes, so a masked "é" shows one asterisk although it takes two
        // bytes.
        setLabelText(m_masked ? std::string(utf8::length(m_text), '*') : m_text);
    }
    // Must name Label: the field's own setColor() would overwrite m_textColor and call refresh()
    // again without end.
    Label::setColor(m_text.empty() ? m_placeHolderColor : m_textColor);
}

bool TextField::hasKeyboard() const {
    return input().getTextFocus() == this;
}

bool TextField::attachKeyboard() {
    if (hasKeyboard()) return true;
    if (m_delegate && m_delegate->onTextFieldAttach(this)) return false;
    input().setTextFocus(this);
    return true;
}

bool TextField::detachKeyboard() {
    if (!hasKeyboard()) return true;
    if (m_delegate && m_delegate->onTextFieldDetach(this)) return false;
    input().setTextFocus(nullptr);
    return true;
}

void TextField::focusLost() {
    if (m_delegate) m_delegate->onTextFieldDetached(this);
}

void TextField::insertText(const std::string& text) {
    const auto isLeftToField = [this](const std::string& typed) {
        return !m_delegate || !m_delegate->onTextFieldInsertText(this, typed);
    };
    // What follows the first line break is dropped: "ab\ncd" adds "ab" and then offers "\n" by
    // itself. Without a break, the line is the whole text and the second step is skipped.
    const std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && isLeftToField(line)) setString(m_text + line);
    if (line.size() < text.size() && isLeftToField("\n")) detachKeyboard();
}

void TextField::deleteBackward() {
    const std::string deleted(utf8::last(m_text));
    if (deleted.empty()) return;
    // Worked out first, so that a delegate that shortens the text too does not cost a second character.
    const std::string rest = m_text.substr(0, m_text.size() - deleted.size());
    if (!m_delegate || !m_delegate->onTextFieldDeleteBackward(this, deleted)) setString(rest);
}

void TextField::onExit() {
    // Bypasses detachKeyboard(), so the delegate cannot keep the focus on a field that is leaving.
    if (hasKeyboard()) input().setTextFocus(nullptr);
    Label::onExit();
}

}  // namespace engine
