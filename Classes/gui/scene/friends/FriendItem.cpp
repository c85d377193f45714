/*
 * Builds a captain's card once, with every button that any of the lists may need, and afterwards
 * only changes the texts and which buttons are visible. A new record comes in through setFriend
 * and goes on to updateItem, which ends in setItemType, so texts and buttons follow the same
 * record. Taps send the captain's rid to the player's friend list and leave the card as it is
 * until it is updated again.
 */
#include "Classes/gui/scene/friends/FriendItem.h"

#include "Classes/entity/Friend.h"
#include "Classes/entity/FriendList.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/AttributeItem.h"
#include "Classes/gui/widget/RoleHead.h"

namespace {

constexpr Size kCardSize{180, 400};
constexpr Size kDividerSize{4, 394};
constexpr Vec2 kDivider{174, 200};
constexpr Vec2 kHeadCorner{2, 380};
constexpr Vec2 kName{83, 208};
constexpr float kAttributesX = 85;
constexpr float kLevelY = 170;
constexpr float kFightY = 127;
constexpr float kRankY = 84;
constexpr float kButtonsY = 36;
constexpr float kAgreeX = 40;
constexpr float kRefuseX = 120;

// Fetched from the player at each use and dereferenced unchecked: a card with a captain needs the
// player's friend list to exist.
FriendList& friends() {
    return *thePlayer().m_friendList;
}

}  // namespace

FriendItem::FriendItem(gui::Root* root, Friend* record, eItemType mode)
    : Widget(root), m_friend(record), m_itemType(mode) {}

bool FriendItem::init() {
    setContentSize(kCardSize);
    addTiled(this, "all_fengexian.png", kDividerSize, at(kDivider));
    m_head = add<RoleHead>(this, at(kHeadCorner).anchor(kTopLeft), "all_hedi.png");
    m_head->onClick(this, &FriendItem::onIconClicked);
    m_nameText = addText(this, "", "brown_1", at(kName));
    m_levelItem = add<gui::AttributeItem>(this, at(kAttributesX, kLevelY), "all_Lv.png", 0);
    m_fightItem = add<gui::AttributeItem>(this, at(kAttributesX, kFightY), "team_chuzhanzhong.png", 0);
    m_rankItem = add<gui::AttributeItem>(this, at(kAttributesX, kRankY), "pk_paimingtubiao.png", 0);
    // Four buttons share this spot, since setItemType shows at most one of them. Agree and refuse
    // show together and therefore stand apart, at x 40 and 120.
    const Placement middle = at(kAttributesX, kButtonsY);
    m_addButton = addButton(this, "friend_jiahaoyou.png", middle, this, &FriendItem::onAddFriendBtnClicked);
    // This button and the next have no handler: they only state how things stand.
    m_appliedButton = addButton(this, "friend_yishenqing.png", middle);
    m_befriendedButton = addButton(this, "friend_yihaoyou.png", middle);
    m_cancelButton =
        addButton(this, "friend_quxiaoyaoqing.png", middle, this, &FriendItem::onCancelInviteClicked);
    m_agreeButton =
        addButton(this, "friend_tongyi.png", at(kAgreeX, kButtonsY), this, &FriendItem::onAgreeClicked);
    m_refuseButton =
        addButton(this, "friend_jujue.png", at(kRefuseX, kButtonsY), this, &FriendItem::onDisAgreeClicked);
    // Last, because it writes to the texts and buttons made above.
    updateItem();
    return true;
}

void FriendItem::setItemType(eItemType mode) {
    // A captain who takes the request at once is a friend by the time the reply comes, and in no list of
    // requests: a friend, who is asked no more.
    const bool befriended = m_friend && friends().getFriendByID(m_friend->queryStr("rid"));
    // Friendship outranks a request, so the add list shows exactly one of its three buttons.
    // Without a captain both flags are false and Add shows, but its handler then does nothing.
    const bool invited = m_friend && !befriended && friends().getIsInvite(m_friend);
    m_addButton->setVisible(mode == EITEM_ADD_FRIEND && !invited && !befriended);
    m_appliedButton->setVisible(mode == EITEM_ADD_FRIEND && invited);
    m_befriendedButton->setVisible(mode == EITEM_ADD_FRIEND && befriended);
    m_agreeButton->setVisible(mode == EITEM_ASK);
    m_refuseButton->setVisible(mode == EITEM_ASK);
    m_cancelButton->setVisible(mode == EITEM_MY_REQUEST);
}

void FriendItem::setFriend(Friend* record) {
    m_friend = record;
    updateItem();
}

void FriendItem::updateItem() {
    if (m_friend) {
        const Friend& shown = *m_friend;
        m_head->show(shown.getImgPath(), shown.getVIPLevel());
        m_nameText->setText(shown.queryStr("name"));
        m_levelItem->setValue(shown.queryInt("level", 0));
        m_fightItem->setValue(shown.queryInt("fValue"));
        const int rank = shown.queryInt("rank", 0);
        // A rank of 0, which a record without a rank gives too, appears as the words of "item362";
        // a rank of 12 appears as 12.
        if (rank != 0) {
            m_rankItem->setValue(rank);
        } else {
            m_rankItem->setValue(tr("item362"));
        }
    }
    // Runs without a record too, so that the buttons are set even on an empty card.
    setItemType(m_itemType);
}

std::string FriendItem::rid() const {
    return m_friend ? m_friend->queryStr("rid") : "";
}

/// The captain on the card must have reached the level at which friends open.
bool FriendItem::mayBeAsked() const {
    // Visibility stands for the list and the state of the request. The level test is the same as
    // in onAddFriendBtnClicked, and the two must change together.
    return m_friend && m_addButton->isVisible() && m_friend->queryInt("level", 0) >= featureLevel("friend");
}

void FriendItem::onAddFriendBtnClicked() {
    if (!m_friend) return;
    if (m_friend->queryInt("level", 0) < featureLevel("friend")) return gui::showTipID("friend13");
    friends().sendAddFriend(rid());
}

void FriendItem::onAgreeClicked() {
    if (m_friend) friends().sendAgreeInvite(rid());
}

void FriendItem::onDisAgreeClicked() {
    if (m_friend) friends().sendDisAgreeInvite(rid());
}

void FriendItem::onCancelInviteClicked() {
    if (m_friend) friends().sendCancelInvite(rid());
}

// Fires only while there is a captain, so a listener can read record() or rid() from the sender.
void FriendItem::onIconClicked() {
    if (m_friend) m_actorInfo.fire();
}
