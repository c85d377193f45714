// A one-line text entry on a background picture.
#pragma once

#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_gui/common/Widget.h"

class CursorTextField;

class TextInput : public gui::Widget {
public:
    TextInput(gui::Root* root, gui::PictureSource background, std::string placeholder);
    bool init() override;

    void setString(const std::string& text);
    std::string getString() const;
    // Whether taps open and close the keyboard.
    void setIsOpenIME(bool open);
    void setPassword(bool password);
    // Has no effect: the limit is the field's own m_charLimit.
    void setCharLimit(int) {}

    // Stretch the background, and the area that takes taps with it.
    void setBackScaleX(float scale);
    void setBackScaleY(float scale);

    CursorTextField* getField() const { return m_field; }

private:
    gui::PictureSource m_picture;
    std::string m_placeholder;
    gui::Widget* m_background = nullptr;
    CursorTextField* m_field = nullptr;
};
