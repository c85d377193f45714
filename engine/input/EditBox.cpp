/*
 * Builds a one-line input from a text field, a placeholder, a caret and an optional background,
 * all children of the box. A touch attaches or detaches the keyboard; the field then reports
 * typing and deleting to the box, which filters the text, stores it through applyEdit() and tells
 * the delegate. The parts are not moved as things change: placeParts() lays them out afresh before
 * each draw.
 */
#include "engine/input/EditBox.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/io/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NinePieceSprite.h"

namespace engine {

namespace {

constexpr int kTouchPriority = -1;  // ahead of the layers, which swallow
constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kCaretShareOfHeight = 0.55f;
constexpr float kCaretBlinkSeconds = 0.5f;
constexpr Color3 kPlaceHolderColor{190, 190, 190};

// A text field or label that shows only between the paddings of its box.
template <class Text>
class Clipped : public Text {
public:
    // Anchored at the middle of the left edge, the point that placeParts() positions.
    Clipped() { this->setAnchorPoint({0, 0.5f}); }

    void draw() override {
        const Node& box = *this->getParent();
        const Rect inside{kPadding, 0, box.getWidth() - 2 * kPadding, box.getHeight()};
        // The scissor takes the inside of the box in world coordinates and lasts until draw()
        // returns.
        const ScissorScope clip(box.nodeToWorldTransform().apply(inside));
        Text::draw();
    }
};

bool isControl(char byte) {
    // Without the cast, bytes of multi-byte UTF-8 characters would be negative where char is
    // signed, and would count as control characters.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

}  // namespace

EditBox::EditBox(Size size, SpriteFrame* background) {
    const auto adopt = [this](auto part) {
        // The members are plain pointers, so it is the child list that keeps each part alive.
        addChild(part);
        return part.get();
    };
    if (background) m_background = adopt(make<NinePieceSprite>(background));
    m_placeHolder = adopt(make<Clipped<Label>>());
    m_field = adopt(make<Clipped<TextField>>());
    m_caret = adopt(make<ColorLayer>(withAlpha(kWhite, 255)));

    m_placeHolder->setColor(kPlaceHolderColor);
    m_field->setDelegate(this);
    m_caret->setVisible(false);
    setAnchorPoint({0.5f, 0.5f});
    // Must follow the making of the parts, since it sizes the caret and the background.
    setContentSize(size);
}

void EditBox::setFont(const std::string& font, int size) {
    m_field->setFont(font, size);
    if (!m_hasPlaceHolderFont) m_placeHolder->setFont(font, size);
}

void EditBox::setPlaceHolderFont(const std::string& font, int size) {
    m_hasPlaceHolderFont = true;
    m_placeHolder->setFont(font, size);
}

void EditBox::setContentSize(Size size) {
    Node::setContentSize(size);
    m_caret->setContentSize({kCaretWidth, std::round(size.height * kCaretShareOfHeight)});
    if (!m_background) return;
    m_background->setContentSize(size);
    m_background->setPosition(size.centre());
}

void EditBox::onEnter() {
    Node::onEnter();
    Director::instance().input().addTouchListener(this, kTouchPriority, false);
}

void EditBox::onExit() {
    Director::instance().input().removeTouchListener(this);
    Node::onExit();
}

bool EditBox::touchBegan(Touch* touch) {
    if (m_touchEnabled && isShown() &&
        Rect({}, getContentSize()).contains(convertToNodeSpace(touch->getLocation()))) {
        m_field->attachKeyboard();
    } else {
        // A touch inside also ends up here when the box is hidden or has touch turned off.
        m_field->detachKeyboard();
    }
    // Claiming nothing leaves the touch to the listeners after this one, and no move or end is
    // reported here.
    return false;
}

bool EditBox::onTextFieldAttach(TextField*) {
    restartCaret();
    tellDelegate(&EditBoxDelegate::editBoxEditingDidBegin);
    return false;
}

void EditBox::onTextFieldDetached(TextField*) {
    m_caret->stopAllActions();
    m_caret->setVisible(false);
    tellDelegate(&EditBoxDelegate::editBoxEditingDidEnd);
}

bool EditBox::onTextFieldInsertText(TextField*, const std::string& text) {
    // Only a lone newline means return. One inside a longer text is stripped below, so "a\nb" is
    // typed as "ab".
    if (text == "\n") {
        // The delegate may let go of the box in its handler; this keeps it until the return.
        const Ptr<EditBox> self(this);
        m_field->detachKeyboard();
        tellDelegate(&EditBoxDelegate::editBoxReturn);
        return true;
    }

    std::string typed = text;
    std::erase_if(typed, isControl);
    if (m_maxLength > 0) {
        // With a limit of 10 and 8 characters present, 2 more fit. setText() may have gone over
        // the limit, which makes this negative, hence the clamp to 0.
        const int room = m_maxLength - static_cast<int>(utf8::length(getText()));
        typed.resize(utf8::prefix(typed, std::max(room, 0)).size());
    }
    applyEdit(getText() + typed);
    return true;
}

bool EditBox::onTextFieldDeleteBackward(TextField*, const std::string& deleted) {
    // Both sizes are in bytes, so deleting a two-byte character takes two bytes off the end.
    applyEdit(getText().substr(0, getText().size() - deleted.size()));
    return true;
}

void EditBox::applyEdit(const std::string& text) {
    // Typing into a full box changes nothing, so the delegate hears nothing. A hidden box ignores
    // edits.
    if (text == getText() || !isShown()) return;
    setText(text);
    restartCaret();
    if (!m_delegate) return;
    const Ptr<EditBox> self(this);
    Callback<EditBox*, const std::string&>(m_delegate.get(), &EditBoxDelegate::editBoxTextChanged)(this,
                                                                                                   text);
}

void EditBox::tellDelegate(void (EditBoxDelegate::*hook)(EditBox*)) {
    if (m_delegate) Callback<EditBox*>(m_delegate.get(), hook)(this);
}

void EditBox::restartCaret() {
    // Ends the previous blinking, so that one loop runs at a time and the caret stays visible for
    // the first half second after an edit.
    m_caret->stopAllActions();
    m_caret->setVisible(true);
    m_caret->runAction(act::repeatForever(act::sequence(act::delay(kCaretBlinkSeconds), act::hide(),
                                                        act::delay(kCaretBlinkSeconds), act::show())));
}

void EditBox::placeParts() {
    // Text that is too long is drawn smaller where the box shrinks it; else it shows its beginning, or its
    // end while it is being edited.
    const float middle = getHeight() / 2;
    const float room = getWidth() - 2 * kPadding;
    const float natural = m_field->getWidth();
    // In a box 200 wide the room is 176. A text of 220 is scaled by 0.8 to fit when shrinking is
    // on.
    m_field->setScale(m_shrinksToFit && natural > room ? room / natural : 1);
    const float shown = natural * m_field->getScale();
    const float excess = isEditing() ? shown - room : 0;
    // Unscaled and being edited, that text has an excess of 44 and starts at 12 - 44 = -32, so it
    // ends at 188, just at the right padding.
    m_field->setPosition(kPadding - std::max(excess, 0.0f), middle);
    m_placeHolder->setPosition(kPadding, middle);
    m_placeHolder->setVisible(getText().empty());
    m_caret->setPosition(m_field->getPositionX() + shown, middle - m_caret->getHeight() / 2);
    if (!getText().empty()) m_caret->setColor(m_field->getColor());
}

void EditBox::drawContent() {
    placeParts();
    Node::drawContent();
}

}  // namespace engine
