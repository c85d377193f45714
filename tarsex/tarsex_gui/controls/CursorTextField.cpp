/*
 * Adds a blinking cursor, a clipped view and input rules to a text field. A tap inside the field
 * opens the keyboard and one outside closes it. Typed text passes admit() and deletion cuts one
 * character; both then go through change(), which sets the string, moves the cursor and fires the
 * change event. Calling setString() directly does neither of the last two.
 */
#include "tarsex/tarsex_gui/controls/CursorTextField.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace {

namespace act = engine::act;

constexpr float kMargin = 5;
constexpr float kCursorWidth = 4;
constexpr float kBlinkSeconds = 0.25f;
constexpr int kLongestTap = 10;

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}
// Counts a UTF-8 character by its first byte: ASCII is 1, anything longer is 2, and continuation
// bytes add nothing. "aé" is three bytes and weighs 1 + 2 + 0 = 3.
int weightOf(char byte) {
    return isAscii(byte) ? 1 : continuesCharacter(byte) ? 0 : 2;
}

}  // namespace

CursorTextField::CursorTextField(const std::string& placeholder, const std::string& font, int fontSize)
    : TextField(font, fontSize) {
    setPlaceHolder(placeholder);
    setDelegate(this);
    initCursorSprite(fontSize);
}

CursorTextField* CursorTextField::textFieldWithPlaceHolder(const std::string& placeholder,
                                                           const std::string& font, int fontSize) {
    return engine::create<CursorTextField>(placeholder, font, fontSize);
}

void CursorTextField::initCursorSprite(float height) {
    m_cursor = engine::create<engine::Sprite>();
    m_cursor->setTexture(engine::make<engine::Texture>(engine::Bitmap(1, 1, {255, 255, 255, 255})));
    m_cursor->setTextureRect({0, 0, kCursorWidth, height});
    m_cursor->setVisible(false);
    // The blinking never stops; opening and closing the keyboard only switches visibility.
    m_cursor->runAction(act::repeatForever(act::thereAndBack(act::fadeOut(kBlinkSeconds))));
    addChild(m_cursor, 1);
    placeCursor();
    m_inputArea = boundingBox();
}

void CursorTextField::placeCursor() {
    // Depends on the width of the current text, so it has to run after the string changes.
    m_cursor->setPosition(getString().empty() ? 0 : getWidth(), getHeight() / 2);
}

void CursorTextField::onEnter() {
    TextField::onEnter();
    // With the anchor on the right edge, the x position says where the text ends, which
    // setString() relies on.
    setAnchorPoint({1, 0.5f});
    engine::Director::instance().input().addTouchListener(this, 0, false);
}

void CursorTextField::onExit() {
    closeIME();
    TextField::onExit();
    engine::Director::instance().input().removeTouchListener(this);
}

void CursorTextField::visit() {
    const float left =
        getParent() ? getParent()->convertToWorldSpace(m_inputArea.origin).x : m_inputArea.minX();
    const engine::ScissorScope scissor({left + kMargin, 0, m_inputArea.size.width, engine::winSize().height});
    TextField::visit();
}

// The keyboard

void CursorTextField::touchEnded(engine::Touch* touch) {
    const engine::Vec2 travel = touch->getLocation() - touch->getStartLocation();
    // The longer axis counts, and the fraction is cut off: a travel of 10.9 is still a tap, 11 is
    // a drag.
    const bool dragged = static_cast<int>(std::max(std::abs(travel.x), std::abs(travel.y))) > kLongestTap;
    if (dragged || !m_openOnTouch) return;
    isInTextField(getParent()->convertToNodeSpace(touch->getLocation())) ? openIME() : closeIME();
}

void CursorTextField::openIME() {
    m_cursor->setVisible(true);
    attachKeyboard();
}

void CursorTextField::closeIME() {
    m_cursor->setVisible(false);
    detachKeyboard();
}

bool CursorTextField::onTextFieldAttach(engine::TextField*) {
    placeCursor();
    return false;
}

// The text

void CursorTextField::setPassword(bool password) {
    m_password = password;
    setMasked(password);
}

void CursorTextField::setString(const std::string& text) {
    TextField::setString(text);
    // In an area 200 wide, text of width 50 ends at 55 and so starts at the margin of 5. Text of
    // width 300 ends at 195, so its beginning runs out on the left and the newest characters stay
    // in view.
    setPositionX(std::min(getWidth() + kMargin, m_inputArea.size.width - kMargin));
}

void CursorTextField::setDisplay(const std::string& text) {
    TextField::setString(text);
    setPositionX(getWidth() + kMargin);
}

void CursorTextField::insertText(const std::string& text) {
    if (admit(text)) change(getString() + text);
}

// All of `typed` is taken or none of it. Some refusals also close the keyboard.
bool CursorTextField::admit(const std::string& typed) {
    int count = 0;
    for (char byte : getString()) count += weightOf(byte);
    for (char byte : typed) {
        count += weightOf(byte);
        const bool overLimit = m_charLimit > 0 && count > m_charLimit;
        // ASCII passes only from '!' to '~', which refuses spaces and control characters;
        // passwords refuse everything beyond ASCII. With a limit of 5, "abcd" plus "é" weighs 6
        // and is refused.
        const bool refused = overLimit || (isAscii(byte) ? byte < '!' || byte > '~' : m_password);
        if (!refused) continue;
        // A line break is refused as text but closes the keyboard, so the enter key ends the
        // input.
        if (byte == '\n' || !isAscii(byte)) closeIME();
        return false;
    }
    return true;
}

void CursorTextField::deleteBackward() {
    const std::string& text = getString();
    // Walks back over continuation bytes to the first byte of the last character, so "aé" becomes
    // "a" and no half character remains. An empty text finds nothing and fires no event.
    const auto lastCharacter = std::find_if_not(text.rbegin(), text.rend(), continuesCharacter);
    if (lastCharacter != text.rend()) change(std::string(text.begin(), lastCharacter.base() - 1));
}

void CursorTextField::change(const std::string& text) {
    setString(text);
    placeCursor();
    // Handlers get a pointer to the field's current string, not a copy.
    m_evtChange.fire({{}, &getString()});
}
