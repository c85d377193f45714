/*
 * Builds the pieces that both chat channels use and checks a line before it is sent. The two
 * builders return the widgets without binding a click; the caller does that through the returned
 * pointers. The look passed in decides pictures, sizes and places, while isSayable applies one
 * limit to both channels.
 */
#include "Classes/gui/scene/friends/ChatTabs.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/InputBox.h"
#include "tarsex/tarsex_utils/Utf8.h"

namespace {

constexpr float kTabsHeight = 0.945f;
constexpr float kWorldTabX = 0.3f;
constexpr float kFriendsTabX = 0.52f;
constexpr Vec2 kMarkOnTab{0.98f, 0.88f};
constexpr float kInputHeight = 0.065f;
constexpr int kInputFontSize = 20;
/// The longest line, in columns as the server counts them (a character outside ASCII takes two): one row of
/// the world's panel, two of a friend's, so that a line never pushes the others out of view.
constexpr int kLongestLine = 60;

}  // namespace

gui::Button* ChatTabs::other() const {
    return worldShown ? friends : world;
}

ChatTabs addChatTabs(gui::Widget* board, bool worldShown) {
    ChatTabs tabs{};
    // Must be set before other() is called below, which chooses by it: with true the mark goes on
    // the friends tab.
    tabs.worldShown = worldShown;
    tabs.world = addButton(board, worldShown ? "friend_jhworld.png" : "friend_world.png",
                           at(board, kWorldTabX, kTabsHeight));
    tabs.friends = addButton(board, worldShown ? "friend_haoyou.png" : "friend_jhhaoyou.png",
                             at(board, kFriendsTabX, kTabsHeight));
    gui::Button* other = tabs.other();
    tabs.mark = addImage(other, "friend_tishi.png", at(other, kMarkOnTab.x, kMarkOnTab.y).hidden());
    return tabs;
}

ChatInput addChatInput(gui::Widget* parent, const ChatInputLook& look) {
    const float y = parent->getHeight() * kInputHeight;
    // The offset is added after the fraction: on a parent 900 wide, the world's look starts at 900
    // * 0.02 - 5 = 13.
    const Placement place = at(parent->getWidth() * look.left + look.leftOffset, y).anchor(kLeft).exact();
    engine::EditBox* box = look.size.width > 0
                               ? addInputBox(parent, "login_shurukuang.png", look.size, kInputFontSize, place)
                               : addInputBox(parent, "login_shurukuang.png", kInputFontSize, place);
    box->setPlaceHolder(tr("item423"));
    box->setMaxLength(kLongestLine);
    box->setInputMode(engine::EditBox::InputMode::EmailAddress);
    gui::Button* send = addButton(parent, look.sendPicture, at(parent, look.sendX, kInputHeight));
    return {box, send};
}

bool isSayable(const std::string& text) {
    if (text.empty()) return false;
    if (!utils::isLawFulChar(text)) {
        gui::showTipID("login06");
        return false;
    }
    // Counted in columns: 30 Chinese characters make 60 and pass, 31 make 62 and are refused.
    if (utils::getStrNumFromUTF8(text) > kLongestLine) {
        gui::showTipID("chat4");
        return false;
    }
    return true;
}
