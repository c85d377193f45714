/*
 * Lays out one row of a chat list from a message. The text is created first, its wrapped height
 * decides the row's height, and only then are the parts placed down from the top edge. Both
 * setters add children and remove none, so each row is to be filled once.
 */
#include "Classes/gui/scene/friends/ChatWidget.h"

#include "Classes/entity/ChatMsg.h"
#include "Classes/gui/ChatLine.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr int kFontSize = 26;

struct RowLook {
    float width;
    float oneLineHeight;
    float wrapWidth;
};

// The wrap width leaves room for the left inset: 512 * 0.05 + 455 is about 481, inside the 512.
constexpr RowLook kFriendRow{512, 70, 455};
constexpr RowLook kWorldRow{912, 50, 850};

// Below the row's top edge.
constexpr float kFriendTextTop = 40;
constexpr float kFriendNameLine = 20;
constexpr float kWorldTextTop = 20;
constexpr float kWorldTextLeft = 30;
constexpr float kNameLeft = 0.05f;
constexpr float kTimeLeft = 0.35f;

/// One line's height, and a line's more for each further line of the text.
float rowHeight(const FontText& text, const RowLook& look) {
    const int lineHeight = text.getLineHeight();
    // A line height of zero would divide by zero, so it counts as one line. For a friend's row
    // with lines of 30 and a text 90 high, three lines give 30 * 2 + 70 = 130.
    const int lines = lineHeight > 0 ? static_cast<int>(text.getHeight()) / lineHeight : 1;
    return lines <= 1 ? look.oneLineHeight
                      : static_cast<float>(lineHeight * (lines - 1)) + look.oneLineHeight;
}

}  // namespace

bool ChatWidget::init() {
    setContentSize({kFriendRow.width, kFriendRow.oneLineHeight});
    return true;
}

void ChatWidget::setValue(const ChatMsg* message) {
    if (!message) return;
    auto* text =
        addText(this, readableChat(message->sentence),
                {message->sentenceFont, kFontSize, kFriendRow.wrapWidth}, unplaced().anchor(kTopLeft));
    setContentSize({kFriendRow.width, rowHeight(*text, kFriendRow)});
    const float w = getWidth();
    const float h = getHeight();
    // Heights count from the bottom, so this has to wait for the final size: in a row 130 high the
    // text's top is at 90.
    place(text, at(w * kNameLeft, h - kFriendTextTop).anchor(kTopLeft));
    addText(this, message->name, {message->font, kFontSize},
            at(w * kNameLeft, h - kFriendNameLine).anchor(kLeft));
    addText(this, message->time, {"", kFontSize}, at(w * kTimeLeft, h - kFriendNameLine).anchor(kLeft));
}

void ChatWidget::setWorldValue(const ChatWorldMsg* message) {
    if (!message) return;
    const std::string sender = message->name + ": ";
    auto* text = addText(this, sender + readableChat(message->sentence), {"", kFontSize, kWorldRow.wrapWidth},
                         unplaced().anchor(kTopLeft));
    setContentSize({kWorldRow.width, rowHeight(*text, kWorldRow)});
    place(text, at(kWorldTextLeft, getHeight() - kWorldTextTop).anchor(kTopLeft));
    text->addTagText(sender, "cyan_2");
}
