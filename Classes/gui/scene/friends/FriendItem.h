// One captain on the friends screen: head, name, level, fight value and rank, and the buttons of its list:
// ask, or the request already made; agree and refuse; withdraw.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"
#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

class Friend;
class RoleHead;

namespace gui {
class AttributeItem;
}

/// Which list of the friends screen is shown.
enum eItemType : int { EITEM_ADD_FRIEND = 0, EITEM_ASK = 1, EITEM_MY_REQUEST = 2 };

/// Holds a `Friend` of the player's friend lists, which a reply may replace while the card is shown.
class FriendItem : public gui::Widget {
public:
    FriendItem(gui::Root* root, Friend* record, eItemType mode);

    bool init() override;

    void setItemType(eItemType mode);
    void setFriend(Friend* record);
    void updateItem();

    Friend* record() const { return m_friend; }
    std::string rid() const;
    /// Shown on the cards of captains whom the player has not asked yet.
    gui::Button* askButton() const { return m_addButton; }
    /// Whether a tap on Add sends a request: shown, and the captain old enough for friends.
    bool mayBeAsked() const;

    /// The head: the captain's details, with the card as sender.
    void bindEvtActorInfo(auto* listener, auto handler) { m_actorInfo.bind(listener, std::move(handler)); }

private:
    void onAddFriendBtnClicked();
    void onAgreeClicked();
    void onDisAgreeClicked();
    void onCancelInviteClicked();
    void onIconClicked();

    RoleHead* m_head = nullptr;
    FontText* m_nameText = nullptr;
    gui::AttributeItem* m_levelItem = nullptr;
    gui::AttributeItem* m_fightItem = nullptr;
    gui::AttributeItem* m_rankItem = nullptr;
    gui::Button* m_addButton = nullptr;
    gui::Button* m_appliedButton = nullptr;
    gui::Button* m_befriendedButton = nullptr;
    gui::Button* m_cancelButton = nullptr;
    gui::Button* m_agreeButton = nullptr;
    gui::Button* m_refuseButton = nullptr;
    engine::Watch<Friend> m_friend;
    eItemType m_itemType;
    vek::Event<> m_actorInfo{this};
};
