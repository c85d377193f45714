// What the friend chat and the world channel share: the two tabs over the board, and the line being written
// with its send button.
#pragma once

#include <string>

#include "engine/input/EditBox.h"
#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/Image.h"

struct ChatTabs {
    gui::Button* world;
    gui::Button* friends;
    /// On the tab that is not shown: something waits there.
    gui::Image* mark;
    /// The tab that leads to the other channel; the shown one does nothing.
    gui::Button* other() const;
    bool worldShown;
};

/// In the active look for the channel that is shown.
ChatTabs addChatTabs(gui::Widget* board, bool worldShown);

struct ChatInputLook {
    /// The edit box's left end and its middle, in fractions of the parent with an offset in points.
    float left;
    float leftOffset;
    /// Zero takes the size of the box's picture.
    engine::Size size;
    const char* sendPicture;
    float sendX;
};

inline constexpr ChatInputLook kFriendChatInput{0.44f, -2, {}, "friend_fasong1.png", 0.92f};
inline constexpr ChatInputLook kWorldChatInput{0.02f, -5, {756, 44}, "friend_fasong.png", 0.9f};

struct ChatInput {
    engine::EditBox* box;
    gui::Button* send;
};

/// Along the bottom of `parent`.
ChatInput addChatInput(gui::Widget* parent, const ChatInputLook& look);

/// Refuses what a chat line may not hold with the tip "login06"; an empty text is ignored silently.
bool isSayable(const std::string& text);
