// The two newest lines of the world channel, at the left edge of the harbour.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
struct ChatWorldMsg;

class FriendChatItem : public gui::Image {
public:
    explicit FriendChatItem(gui::Root* root) : Image(root, "friend_liaotiandi.png") {}
    bool init() override;

    void setItem();

private:
    struct Line {
        FontText* nameText = nullptr;
        FontText* msgText = nullptr;  ///< a child of the name

        /// Cuts a sentence that is too long; null hides the line.
        void show(const ChatWorldMsg* message) const;
    };

    Line addLine(float y);

    Line m_last;
    Line m_prev;
};
