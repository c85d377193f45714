// The line of text inside a TextInput: a blinking cursor, a password mode, a limit, and clipping to its area.
#pragma once

#include "engine/input/TextField.h"
#include "tarsex/tarsex_utils/Event.h"

struct EventTextFieldArg : vek::EventArg {
    const std::string* text = nullptr;
};

// It grows to the right until it fills its area; longer text then scrolls away to the left.
class CursorTextField : public engine::TextField,
                        public engine::TextFieldDelegate,
                        public engine::TouchListener,
                        public BaseObject {
public:
    CursorTextField(const std::string& placeholder, const std::string& font, int fontSize);
    // Autoreleased.
    static CursorTextField* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& font,
                                                     int fontSize);

    void setString(const std::string& text) override;
    // Replaces the text and shows it from its start.
    virtual void setDisplay(const std::string& text);
    // A password is shown as asterisks and takes only ASCII.
    void setPassword(bool password);

    // With a point of the parent.
    bool isInTextField(engine::Vec2 point) const { return m_inputArea.contains(point); }
    void openIME();
    void closeIME();

    // Fired after each accepted insertion and each deletion.
    void bindEvtChange(auto* listener, auto handler) { m_evtChange.bind(listener, std::move(handler)); }

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    bool onTextFieldAttach(engine::TextField*) override;
    void onTextFieldDetached(engine::TextField*) override { m_cursor->setVisible(false); }
    bool touchBegan(engine::Touch*) override { return true; }
    void touchEnded(engine::Touch* touch) override;
    void visit() override;

    // For taps and clipping, in the parent's coordinates.
    engine::Rect m_inputArea;
    // A multi-byte character counts two; 0 is no limit.
    int m_charLimit = 0;
    // Whether a tap inside the area opens the keyboard, and one outside closes it.
    bool m_openOnTouch = true;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initCursorSprite(float height);
    bool admit(const std::string& typed);
    void change(const std::string& text);
    void placeCursor();

    engine::Sprite* m_cursor = nullptr;
    bool m_password = false;
    vek::Event<EventTextFieldArg> m_evtChange{this};
};
