#include "Classes/gui/scene/Home/FriendChatItem.h"

#include "Classes/gui/ChatLine.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/controls/TextLayout.h"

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
    // A sentence that takes more than one line is cut after the first and ends in dots, in a line a little
    // wider. What is shown is worked out first, so that only that is laid out, once.
    const auto indent = static_cast<unsigned>(nameText->getWidth());
    gui::TextLook look = msgText->getLook();
    look.firstEmpty = indent;
    const std::string sentence = readableChat(message->sentence);
    const std::size_t firstBreak = gui::wrapText(sentence, look, kLineWidth).find('\n');
    const bool cut = firstBreak != std::string::npos;
    const std::string shown = cut ? sentence.substr(0, firstBreak) + "..." : sentence;
    if (msgText->getRawText() != shown || msgText->getLook().firstEmpty != indent) msgText->setText("");
    msgText->setFirstEmpty(indent);
    msgText->setTextArea(cut ? kLineWidthWithDots : kLineWidth);
    msgText->setText(shown);
}
