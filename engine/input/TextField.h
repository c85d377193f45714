// A line of text that the keyboard edits while the field is attached to it. It takes no touches by itself.
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Label.h"

namespace engine {

class TextField;

// Each hook returns true to keep the field from doing what it is about to do.
class TextFieldDelegate : public virtual Trackable {
public:
    virtual bool onTextFieldAttach(TextField*) { return false; }
    virtual bool onTextFieldDetach(TextField*) { return false; }
    // The return key arrives by itself as "\n"; left to the field, it detaches the keyboard.
    virtual bool onTextFieldInsertText(TextField*, const std::string& /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField*, const std::string& /*deleted*/) { return false; }
    // The keyboard has gone, also when another field took it.
    virtual void onTextFieldDetached(TextField*) {}
};

// Shows its placeholder while its text is empty, and is as large as what it shows.
class TextField : public Label, public TextListener {
public:
    explicit TextField(std::string font = kDefaultFont, int fontSize = 20);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return m_text; }
    // Shows an asterisk for each character.
    void setMasked(bool masked);

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setPlaceHolderColor(Color3 color);
    // The colour of the text.
    void setColor(Color3 color) override;

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }

    // Both return false when the delegate refuses.
    bool attachKeyboard();
    bool detachKeyboard();
    bool hasKeyboard() const;

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void focusLost() override;

protected:
    void onExit() override;

private:
    void refresh();

    std::string m_text;
    std::string m_placeHolder;
    Color3 m_textColor = kWhite;
    Color3 m_placeHolderColor{166, 166, 166};
    bool m_masked = false;
    Watch<TextFieldDelegate> m_delegate;
};

}  // namespace engine
