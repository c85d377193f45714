/*
 * Shows one row of the chat's friend list. A row starts with only the "empty" text; setValue hides
 * that and adds the friend's name, level, state, news mark and visit button. The background
 * depends on setIndex and setClick, and the visit button asks for the friend's information by the
 * id kept in setValue.
 */
#include "Classes/gui/scene/friends/ChatButton.h"

#include "Classes/entity/Friend.h"
#include "Classes/entity/FriendList.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr int kFontSize = 26;
constexpr engine::Color3 kEmptyColour{214, 190, 162};
constexpr Vec2 kName{0.05f, 0.7f};
constexpr float kNameDrop = 2;
constexpr Vec2 kLevel{0.06f, 0.3f};
constexpr Vec2 kState{0.44f, 0.5f};
constexpr Vec2 kNewMark{144, 65};
constexpr Vec2 kVisit{0.8f, 0.5f};
/// What the chat form asks of a visit.
constexpr int kVisitFromChat = 1;

}  // namespace

ChatButton::ChatButton(gui::Root* root, const std::string& picture) : Image(root, picture) {}

bool ChatButton::init() {
    Image::init();
    clickTarget = true;
    m_emptyText = addText(this, tr("item425"), {"brown_1", kFontSize}, centreOf(this));
    m_emptyText->setForeColor(kEmptyColour);
    return true;
}

// Adds new labels and a new button on each call and removes none, so a row is to be filled once.
void ChatButton::setValue(const std::string& friendId, const std::string& name, int level, bool onLine) {
    m_emptyText->setVisible(false);
    m_friendId = friendId;
    m_hasValue = true;
    const float w = getWidth();
    const float h = getHeight();
    addText(this, name, {"white_1", kFontSize}, at(w * kName.x, h * kName.y - kNameDrop).anchor(kLeft).z(10));
    addText(this, "Lv." + std::to_string(level), {"white_1", kFontSize},
            at(w * kLevel.x, h * kLevel.y).anchor(kLeft));
    addText(this, tr(onLine ? "item273" : "item274"), {onLine ? "green_3" : "red_2", kFontSize},
            at(w * kState.x, h * kState.y).anchor(kLeft));
    const Friend* entry = thePlayer().m_friendList->getFriendByID(friendId);
    // A friend missing from the list gives null, and the mark then stays hidden.
    m_newImg = addImage(this, "friend_new.png", at(kNewMark).z(20).visible(entry && entry->getIsHaveNews()));
    m_visitBtn = addButton(this, "friend_baifang.png", at(w * kVisit.x, h * kVisit.y), this,
                           &ChatButton::onBtnClicked);
}

// Alternates the background by row: indexes 0, 2 and 4 get one picture, 1, 3 and 5 the other.
const char* ChatButton::stripe() const {
    return m_index % 2 == 0 ? "friend_kongjian1.png" : "friend_kongjian.png";
}

void ChatButton::setIndex(int index) {
    m_index = index;
    setPicture(stripe());
}

// Deselecting goes back to the row's own stripe, so setIndex has to be called before this for the
// right one.
void ChatButton::setClick(bool selected) {
    m_isClicked = selected;
    setPicture(selected ? "friend_xuanzhong.png" : stripe());
}

void ChatButton::hideNews() {
    // The mark exists only once setValue has run, so a row without a friend has nothing to hide.
    if (m_newImg) m_newImg->setVisible(false);
}

void ChatButton::onBtnClicked() {
    if (!m_friendId.empty()) thePlayer().requipFrendInfo(m_friendId, kVisitFromChat);
}
