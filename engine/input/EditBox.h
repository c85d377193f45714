// A one-line input on a nine-piece background. A touch on it takes the keyboard; one elsewhere gives it up.
#pragma once

#include <string>

#include "engine/input/TextField.h"

namespace engine {

class EditBox;

class EditBoxDelegate : public virtual Trackable {
public:
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxReturn(EditBox*) = 0;
};

// Anchored at its centre. It only watches touches, so a dialog that lies over it still gets them.
class EditBox : public Node, public TouchListener, private TextFieldDelegate {
public:
    // The layout that an on-screen keyboard should offer; it does not restrict what is typed.
    enum class InputMode { Any, EmailAddress };

    // The background is that frame, stretched in nine pieces to `size`; null leaves it out.
    EditBox(Size size, SpriteFrame* background);

    // Not held to the maximum length.
    void setText(const std::string& text) { m_field->setString(text); }
    const std::string& getText() const { return m_field->getString(); }
    void setFont(const std::string& font, int size);
    void setFontColor(Color3 color) { m_field->setColor(color); }

    // In the text's font unless setPlaceHolderFont() says otherwise.
    void setPlaceHolder(const std::string& text) { m_placeHolder->setLabelText(text); }
    const std::string& getPlaceHolder() const { return m_placeHolder->getLabelText(); }
    void setPlaceHolderFont(const std::string& font, int size);
    void setPlaceHolderColor(Color3 color) { m_placeHolder->setColor(color); }

    void setPassword(bool masked) { m_field->setMasked(masked); }
    // In characters; 0 is no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    /// While on, a text too long for the box is drawn smaller, so that all of it shows, in place of
    /// scrolling.
    void setShrinksToFit(bool on) { m_shrinksToFit = on; }
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    InputMode getInputMode() const { return m_inputMode; }
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    // While off, a touch on the box does not take the keyboard.
    void setTouchEnabled(bool on) { m_touchEnabled = on; }
    bool isTouchEnabled() const { return m_touchEnabled; }

    bool isEditing() const { return m_field->hasKeyboard(); }

    void setContentSize(Size size) override;
    bool touchBegan(Touch* touch) override;

protected:
    void onEnter() override;
    void onExit() override;
    void drawContent() override;

private:
    bool onTextFieldAttach(TextField*) override;
    bool onTextFieldInsertText(TextField*, const std::string& text) override;
    bool onTextFieldDeleteBackward(TextField*, const std::string& deleted) override;
    void onTextFieldDetached(TextField*) override;

    void applyEdit(const std::string& text);
    void tellDelegate(void (EditBoxDelegate::*hook)(EditBox*));
    void restartCaret();
    void placeParts();

    Node* m_background = nullptr;
    TextField* m_field;
    Label* m_placeHolder;
    Node* m_caret;
    bool m_hasPlaceHolderFont = false;
    int m_maxLength = 0;
    bool m_shrinksToFit = false;
    bool m_touchEnabled = true;
    InputMode m_inputMode = InputMode::Any;
    Watch<EditBoxDelegate> m_delegate;
};

}  // namespace engine
