/*
 * Builds the friend chat screen and keeps its widgets in step with the player's records. The
 * layout comes first, then the friend rows, and the first friend is selected at once. A selection
 * goes through setInfo, which fills the details, stores m_curFriendId and has setWidget redraw the
 * conversation. A written line is parked in m_sending while its request is out; the sent event
 * turns it into an echo, and the end of the request clears it. The details button works in a
 * similar way, with m_askedInfo marking a reply that belongs here.
 */
#include "Classes/gui/scene/friends/ChatForm.h"

#include <algorithm>

#include "Classes/entity/Friend.h"
#include "Classes/entity/FriendList.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/friends/ChatButton.h"
#include "Classes/gui/scene/friends/ChatTabs.h"
#include "Classes/gui/scene/friends/ChatWidget.h"
#include "Classes/gui/widget/RoleHead.h"
#include "engine/base/Clock.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"

namespace {

constexpr Size kPanelSize{944, 578};
constexpr Vec2 kPanelAt{480, 296};
constexpr Size kListPanelSize{392, 556};
constexpr Vec2 kListPanel{0.22f, 0.5f};
constexpr Vec2 kAddFriend{0.22f, 0.1f};
constexpr Vec2 kHeadFrame{0.51f, 0.85f};
constexpr Size kHeadFrameSize{126, 126};
constexpr Size kHeadSize{100, 100};
constexpr Vec2 kDetail{0.9f, 0.85f};
constexpr float kDetailsLeft = 0.59f;
constexpr float kNameLine = 0.92f;
constexpr float kLevelLine = 0.85f;
constexpr float kIntimacyLine = 0.78f;
constexpr float kGradeOffset = 75;
constexpr float kIntimacyOffset = 100;
constexpr int kDetailsFontSize = 24;
constexpr Size kFriendListSize{394, 452};
constexpr float kFriendListBottom = 70;
constexpr float kFriendListRight = 3;
constexpr Size kMessageFrameSize{512, 354};
constexpr Vec2 kMessageFrame{0.71f, 0.42f};
constexpr float kCountAlong = 0.62f;
constexpr int kLeastRows = 6;

// The pointers are borrowed from the friend list and hold only while that list is unchanged.
// Callers therefore sort afresh each time and store a friend's id, not the pointer.
std::vector<Friend*> sortedFriends() {
    std::vector<Friend*> friends;
    for (const auto& each : thePlayer().m_friendList->m_friends) friends.push_back(each.get());
    // Stable, so that friends who compare equal keep their places between sorts.
    std::ranges::stable_sort(friends, OneDimensionComparator);
    return friends;
}

/// The name of the friend level table's band that holds the intimacy, or empty.
std::string gradeOf(int intimacy) {
    const Json::Value& levels = tables().friendLevel();
    // Both ends of a band count as inside it and the first match wins: with bands 0 to 99 and 100
    // to 199, an intimacy of 100 gives the second band's key.
    for (auto level = levels.begin(); level != levels.end(); ++level) {
        if (json::asInt(*level, "min") <= intimacy && intimacy <= json::asInt(*level, "max"))
            return level.name();
    }
    return "";
}

}  // namespace

bool OneDimensionComparator(const Friend* a, const Friend* b) {
    const int aOnLine = a->queryInt("onLine", 0);
    const int bOnLine = b->queryInt("onLine", 0);
    const bool known = (aOnLine == 0 || aOnLine == 1) && (bOnLine == 0 || bOnLine == 1);
    // Being on line outweighs closeness: an on-line friend with intimacy 10 comes before an
    // off-line one with 500. Between two on-line friends the one with 500 comes first.
    if (known && aOnLine != bOnLine) return aOnLine == 1;
    return a->queryInt("intimacy", 0) > b->queryInt("intimacy", 0);
}

bool ChatForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("friend_liaotian.png");
    auto* panel = addPanel(m_board, "all_di2_", kCornerEdgeAndCentre, kPanelSize, at(kPanelAt));
    auto* listPanel = addPanel(panel, "all_di11_", gui::kLeftSideAndCentre, kListPanelSize,
                               at(panel, kListPanel.x, kListPanel.y));

    // False asks for the friends' look, so the mark sits on the world tab, and that is the tab
    // given a click handler here.
    const ChatTabs tabs = addChatTabs(m_board, false);
    tabs.world->bindEvtClick(this, &ChatForm::onWorldClicked);
    m_worldTipImg = tabs.mark;
    // Opening the screen counts as having seen the friends' news; onChatMsg clears the flag again
    // for lines that come while it is open.
    thePlayer().m_newChatMsg = false;

    // Added unplaced because its own height is needed to place it. With its bottom at the panel's
    // height less its own, its top meets the panel's edge: for a panel 556 high and a header of
    // 40, it runs from 516 to 556.
    auto* header = addImage(listPanel, "friend_biaotou.png", unplaced());
    place(header,
          at(listPanel->getWidth() / 2, listPanel->getHeight() - header->getHeight()).anchor(kBottom));
    addText(header,
            std::to_string(thePlayer().m_friendList->m_friends.size()) + "/" +
                std::to_string(thePlayer().m_friendMaxCount),
            "yellow_2", at(header, kCountAlong, 0.5f));
    // The fractions are taken of the panel's size although the button hangs on the board: for a
    // panel of 944 by 578 it lands at about 208, 58 in the board's coordinates.
    addButton(m_board, "friend_tianjiahaoyou1.png",
              at(panel->getWidth() * kAddFriend.x, panel->getHeight() * kAddFriend.y), this,
              &ChatForm::onAddFriendClicked);

    buildDetails(panel);
    m_friendListView = add<gui::ScrollTreeView>(
        listPanel, at(listPanel->getWidth() / 2 + kFriendListRight, kFriendListBottom).anchor(kBottom),
        kFriendListSize);
    m_friendListView->m_iGapY = -1;
    auto* messageFrame = addPanel(panel, "friend_shendi_", kAllPieces, kMessageFrameSize,
                                  at(panel, kMessageFrame.x, kMessageFrame.y));
    m_msgListView = add<gui::ScrollTreeView>(messageFrame, centreOf(messageFrame).z(10), kMessageFrameSize);
    // Must follow the details and both list views: it selects the first friend, and that writes
    // into the name, level and head widgets and fills the message list.
    buildEntries();

    const ChatInput input = addChatInput(panel, kFriendChatInput);
    m_inputBox = input.box;
    input.send->bindEvtClick(this, &ChatForm::onSendClicked);

    listen(GBE_CHAT_MESSAGES, &ChatForm::onChatMsg);
    listen(GBE_CHAT_SENT, &ChatForm::onChatSent);
    listen(GBE_ACTOR_INFO, &ChatForm::onActorInfo);
    listen(GBE_FRIEND_VISIT, &ChatForm::onVisit);
    return true;
}

void ChatForm::buildDetails(gui::Widget* panel) {
    const float w = panel->getWidth();
    const float h = panel->getHeight();
    m_head = add<RoleHead>(panel, at(panel, kHeadFrame.x, kHeadFrame.y), "all_mukuang.png", kHeadFrameSize,
                           kHeadSize);
    // No picture until setInfo has a friend to show.
    m_head->picture()->setVisible(false);
    addButton(panel, "friend_xiangqing.png", at(panel, kDetail.x, kDetail.y), this,
              &ChatForm::onFriendInfoClicked);

    const float left = w * kDetailsLeft;
    // Sideways the offset is in points, upwards the height is a fraction. On a panel of 944 by 578
    // the grade stands at 557 + 75 = 632 across and 578 * 0.85 = 491 up, on the same line as the
    // level.
    const auto line = [&](float offset, float height) { return at(left + offset, h * height).anchor(kLeft); };
    m_nameText = addText(panel, "", {"brown_1", kDetailsFontSize}, line(0, kNameLine));
    // Empty until a friend is chosen: before that there is nobody's level to show.
    m_levelText = addText(panel, "", {"white_3", kDetailsFontSize}, line(0, kLevelLine));
    m_gradeText = addText(panel, "", {"green_3", kDetailsFontSize}, line(kGradeOffset, kLevelLine));
    addText(panel, tr("item424"), {"white_3", kDetailsFontSize}, line(0, kIntimacyLine));
    m_intimacyText = addText(panel, "", {"yellow_1", kDetailsFontSize}, line(kIntimacyOffset, kIntimacyLine));
}

void ChatForm::buildEntries() {
    const std::vector<Friend*> friends = sortedFriends();
    // Two friends still give six rows, four of them without a friend; nine friends give nine rows.
    const int rows = std::max<int>(kLeastRows, static_cast<int>(friends.size()));
    for (int i = 0; i < rows; ++i) {
        auto* entry = createInst<ChatButton>(getRoot(), "friend_kongjian.png");
        m_friendListView->addItem(entry);
        entry->setIndex(i);
        if (i < std::ssize(friends)) {
            const Friend& each = *friends[i];
            entry->setValue(each.queryStr("rid"), each.queryStr("name"), each.queryInt("level", 0),
                            each.m_onLine);
        }
        // Rows without a friend are bound as well; onItemClicked turns them away by hasValue.
        entry->bindEvtClick(this, &ChatForm::onItemClicked);
        // Row 0 and setInfo(0) mean the same friend, since the list does not change between the
        // two sorts. With no friends nothing is selected and m_curFriendId stays empty, which the
        // handlers below test for.
        if (i == 0 && entry->hasValue()) {
            entry->setClick(true);
            setInfo(0);
        }
    }
}

// The friend selected

void ChatForm::setInfo(unsigned index) {
    const std::vector<Friend*> friends = sortedFriends();
    // Covers the empty list too; the former selection and its details stay as they were.
    if (index >= friends.size()) return;
    const Friend& chosen = *friends[index];
    m_curIndex = index;
    m_curFriendId = chosen.queryStr("rid");
    const int intimacy = chosen.queryInt("intimacy", 0);

    m_nameText->setText(chosen.queryStr("name"));
    m_levelText->setText(std::to_string(chosen.queryInt("level", 0)) + tr("item27"));
    m_head->show(chosen.getImgPath(), chosen.getVIPLevel());
    m_head->picture()->setVisible(true);
    if (const std::string grade = gradeOf(intimacy); !grade.empty()) m_gradeText->setText(grade);
    m_intimacyText->setText(std::to_string(intimacy));
    setWidget(m_curFriendId);
}

void ChatForm::setWidget(const std::string& friendId) {
    // The conversation is rebuilt whole on each call, so the old rows must go first or the lines
    // would show twice.
    m_msgListView->removeAllItem();
    const std::vector<ChatMsg> messages = thePlayer().getMsg(friendId);
    for (const ChatMsg& message : messages) {
        auto* row = createInst<ChatWidget>(getRoot());
        // The row only reads the message during this call and keeps no pointer, so the local
        // vector may end with the method.
        row->setValue(&message);
        m_msgListView->addItem(row);
    }
    if (!messages.empty()) m_msgListView->moveToBottom(true);
}

// Talking

void ChatForm::onSendClicked() {
    const std::string text = m_inputBox->getText();
    // One line at a time: the echo belongs to the line that is out, and a reply says nothing of which line
    // it answers.
    if (m_sending || !isSayable(text)) return;
    // Set before the request goes out, because onChatSent does nothing without it. The count is
    // taken now, before a reply can add lines: with five lines held, the echo is later filed with
    // 5, ahead of an answer that arrived as the sixth.
    m_sending = Sending{m_curFriendId, text, thePlayer().getMsg(m_curFriendId).size()};
    // A refused or failed line is not echoed; a delivered one has been by the time its request ends.
    thePlayer().sendMsg(m_curFriendId, text, {this, [this] { m_sending.reset(); }});
}

void ChatForm::onChatMsg() {
    // The event does not tell this handler whose line came, so the open conversation is redrawn
    // whoever wrote.
    if (!m_curFriendId.empty()) setWidget(m_curFriendId);
    thePlayer().m_newChatMsg = false;
    m_worldTipImg->setVisible(thePlayer().m_newWorldMsg);
}

/// The player's own line is not sent back by the server, so it is filed here, under the friend it went to and
/// before any answer that came with the reply.
void ChatForm::onChatSent() {
    if (!m_sending) return;
    // Emptied before the echo is made, so a second sent event for the same line finds nothing and
    // cannot echo it twice. The reset at the end of the request then has no effect.
    const Sending sent = *std::exchange(m_sending, std::nullopt);
    ChatMsg echo{.name = thePlayer().queryStr("rName"),
                 .font = "cyan_2",
                 .sentence = sent.text,
                 .sentenceFont = "",
                 .time = Player::getTime(static_cast<double>(engine::Clock::wallSeconds())),
                 .unread = false};
    if (!sent.friendId.empty()) {
        thePlayer().insertMsg(sent.friendId, sent.linesBefore, std::move(echo));
        // The player may have chosen another friend while the line was out. The echo is then only
        // filed, and appears when its own friend is selected again.
        if (sent.friendId == m_curFriendId) setWidget(m_curFriendId);
    } else {
        // With no friend selected there is no conversation to file the echo under; this row lasts
        // only until setWidget next clears the list.
        auto* row = createInst<ChatWidget>(getRoot());
        row->setValue(&echo);
        m_msgListView->addItem(row);
        m_msgListView->moveToBottom(true);
    }
    // Only the text that was sent is cleared. If "hello" went out and the box now holds "hello
    // again", the new text stays.
    if (m_inputBox->getText() == sent.text) m_inputBox->setText("");
}

void ChatForm::onItemClicked(BaseObject* sender, const vek::EventArg&) {
    auto* clicked = dynamic_cast<ChatButton*>(sender);
    const gui::ScrollTreeView::Rows rows = m_friendListView->findParents();
    if (!clicked || rows.empty() || !clicked->hasValue()) return;
    // The cast relies on buildEntries adding nothing but ChatButton rows to this view. All rows
    // are cleared before the clicked one is set, so one at most is shown selected.
    for (const auto& row : rows) static_cast<ChatButton*>(row.get())->setClick(false);
    clicked->setClick(true);
    thePlayer().setMsgOld(clicked->friendId());
    clicked->hideNews();

    // By the friend, not by the row: the sorted list may have changed since the rows were made.
    const std::vector<Friend*> friends = sortedFriends();
    const auto found = std::ranges::find(friends, clicked->friendId(),
                                         [](const Friend* each) { return each->queryStr("rid"); });
    // The position is that of the fresh sort, which setInfo repeats: if the friend of row 3 has
    // since moved to the front, setInfo gets 0 and still shows the friend who was clicked.
    if (found != friends.end()) setInfo(static_cast<unsigned>(found - friends.begin()));
}

// Elsewhere

void ChatForm::onWorldClicked(BaseObject*, const vek::EventArg& arg) {
    // The next screen is opened first and dispose comes last, since nothing of this form is needed
    // after it.
    ui().showWorldChatFrom();
    arg.handled = true;
    dispose();
}

void ChatForm::onAddFriendClicked(BaseObject*, const vek::EventArg& arg) {
    ui().showAddFriendFrom();
    arg.handled = true;
    dispose();
}

void ChatForm::onFriendInfoClicked() {
    if (m_curFriendId.empty()) return;
    m_askedInfo = true;
    // The flag also falls when the request ends without details; left standing, it would make this
    // form show details that another screen asked for.
    thePlayer().currentTreasureList().requestActorInfo(m_curFriendId,
                                                       {this, [this] { m_askedInfo = false; }});
}

void ChatForm::onActorInfo(const GBEventArg& arg) {
    // Taken and cleared in one step, so one question opens the details once.
    if (!std::exchange(m_askedInfo, false)) return;
    ui().showActorInfo(arg.json());
}

void ChatForm::onVisit() {
    dispose();
}
