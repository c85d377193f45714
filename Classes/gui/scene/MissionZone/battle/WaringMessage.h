// A line of text that can blink red as a warning.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;

class WaringMessage : public gui::Widget {
public:
    WaringMessage(gui::Root* root, std::string text) : Widget(root), m_text(std::move(text)) {}

    bool init() override;

    /// The text stays red until the last of overlapping warnings has ended. False does nothing.
    void waringMessageAction(bool warn);

private:
    void setRed();
    void setWhite();

    std::string m_text;
    FontText* m_label = nullptr;
    int m_runningWarnings = 0;
};
