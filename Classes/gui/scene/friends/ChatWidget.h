// One line of a chat list, as tall as its wrapped text: a friend's line with its sender and time, or a line
// of the world channel behind its sender's name.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

struct ChatMsg;
struct ChatWorldMsg;

class ChatWidget : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;

    /// Null leaves the row empty.
    void setValue(const ChatMsg* message);
    void setWorldValue(const ChatWorldMsg* message);
};
