#include "Classes/gui/scene/Home/FriendChatItem.h"

#include "Classes/gui/ChatLine.h"
#include "Classes/gui/Screen.h"

namespace {

// The line ends before the shipyard's roof, which stands just right of it.
constexpr float kLineWidth = 244;
constexpr float kLineWidthWithDots = 268;

}  // namespace

bool FriendChatItem::init() {
    if (!Image::init()) return false;
    m_last = addLine(18);
    m_prev = addLine(49);
    return true;
}

FriendChatItem::Line FriendChatItem::addLine(float y) {
    FontText* name = addText(this, "h", {"cyan_2", 20}, at(10, y).anchor(kLeft));
    return {name, addText(name, "", {"white_3", 20, kLineWidth}, at(name, 0, 1).anchor(kTopLeft))};
}

void FriendChatItem::setItem() {
    const std::vector<ChatWorldMsg>& messages = thePlayer().getWorldMsg();
    m_last.show(messages.empty() ? nullptr : &messages.back());
    m_prev.show(messages.size() < 2 ? nullptr : &messages[messages.size() - 2]);
}

void FriendChatItem::Line::show(const ChatWorldMsg* message) const {
    nameText->setVisible(message != nullptr);
    if (!message) return;
    nameText->setText(message->name + ":");
    msgText->setFirstEmpty(static_cast<unsigned>(nameText->getWidth()));
    msgText->setTextArea(kLineWidth);
    const std::string sentence = readableChat(message->sentence);
    msgText->setText(sentence);

    const std::size_t firstBreak = msgText->getText().find('\n');
    if (firstBreak == std::string::npos) return;
    msgText->setText(sentence.substr(0, firstBreak) + "...");
    msgText->setTextArea(kLineWidthWithDots);
}
