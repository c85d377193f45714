/*
 * Shows the world lines and sends the player's own. `init` builds the widgets, fills the list once
 * and then refills it at each chat event. Sending goes through the player object, and the list
 * changes when `onChatWorldMsg` next reads the store.
 */
#include "Classes/gui/scene/friends/WorldChatForm.h"

#include "Classes/entity/FriendList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/friends/ChatTabs.h"
#include "Classes/gui/scene/friends/ChatWidget.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

constexpr Size kBackgroundSize{944, 576};
constexpr Vec2 kBackgroundAt{480, 296};
constexpr Size kListFrameSize{912, 486};
constexpr Size kListSize{912, 470};
constexpr float kListRaise = 10;

}  // namespace

bool WorldChatForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("friend_liaotian.png");
    auto* background =
        addPanel(m_board, "all_di2_", kCornerEdgeAndCentre, kBackgroundSize, at(kBackgroundAt));
    const ChatTabs tabs = addChatTabs(m_board, true);
    tabs.friends->bindEvtClick(this, &WorldChatForm::onChatClicked);
    m_friendsTipImg = tabs.mark;
    // Opening the channel counts as having read it.
    thePlayer().m_newWorldMsg = false;

    auto* listFrame = addPanel(m_board, "friend_shendi_", kAllPieces, kListFrameSize, centreOf(m_board));
    const ChatInput input = addChatInput(background, kWorldChatInput);
    m_inputBox = input.box;
    input.send->bindEvtClick(this, &WorldChatForm::onSendClicked);
    m_msgListView = add<gui::ScrollTreeView>(listFrame, centreOf(listFrame).offset(0, kListRaise), kListSize);

    // The first fill shows lines stored before the form opened. It uses the list, the input box
    // and the tip mark, so it must come after they are set.
    onChatWorldMsg();
    listen(GBE_CHAT_MESSAGES, &WorldChatForm::onChatWorldMsg);
    return true;
}

void WorldChatForm::onSendClicked() {
    // The box keeps its text here; `onChatWorldMsg` empties it.
    if (const std::string text = m_inputBox->getText(); isSayable(text)) thePlayer().sendWorldMsg(text);
}

void WorldChatForm::onChatClicked(BaseObject*, const vek::EventArg& arg) {
    // Without friends the form stays open and just shows a tip.
    if (thePlayer().m_friendList->m_friends.empty()) return gui::showTipID("chat3");
    ui().showChatFrom();
    arg.handled = true;
    dispose();
}

void WorldChatForm::onChatWorldMsg() {
    m_msgListView->removeAllItem();
    thePlayer().m_newWorldMsg = false;
    const std::vector<ChatWorldMsg>& lines = thePlayer().getWorldMsg();
    // With no lines, the input text and the friends' mark stay as they are.
    if (lines.empty()) return;
    for (const ChatWorldMsg& line : lines) {
        auto* row = createInst<ChatWidget>(getRoot());
        row->setWorldValue(&line);
        m_msgListView->addItem(row);
    }
    m_msgListView->moveToBottom(true);
    m_inputBox->setText("");
    m_friendsTipImg->setVisible(thePlayer().m_newChatMsg);
}
