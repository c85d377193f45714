// The player's friends, the invitations sent and received, and the result of the last search.
#pragma once

#include <json/forwards.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/GBEventID.h"
#include "tarsex/tarsex_utils/BaseObject.h"

class Friend;

/// A `Friend` pointer is valid until the next reply that replaces its list.
class FriendList : public BaseObject {
public:
    using Friends = std::vector<std::unique_ptr<Friend>>;

    explicit FriendList(const Json::Value& json);
    ~FriendList() override;

    /// Replaces those of the friends, invitations, requests and limit that `json` brings.
    void updateValue(const Json::Value& json);
    void clearFriends();
    void cleanInvite();
    void cleanReceive();
    void cleanFind();
    /// Clears everything but the search results.
    void clearValue();

    /// Null past the end of the list.
    Friend* getFriend(unsigned index) const;
    Friend* getInviteFriend(unsigned index) const;
    Friend* getRecFriend(unsigned index) const;
    /// Whether the player has already invited this role.
    bool getIsInvite(const Friend* other) const;
    Friend* getFriendByID(const std::string& rid) const;

    /// Fills `m_findFriends` with suggestions; fires GBE_FIND_FRIENDS_OPENED.
    void sendOpenFindFriends();
    /// Fires GBE_FRIENDS_SEARCHED with the server's result code.
    void sendSearchFriends(const std::string& name);

    // Each of these fires its own event with the server's result code, then GBE_FRIEND_LIST_CHANGED.

    void sendAddFriend(const std::string& rid);       ///< GBE_FRIEND_ADDED
    void sendAgreeInvite(const std::string& rid);     ///< GBE_INVITE_AGREED
    void sendDisAgreeInvite(const std::string& rid);  ///< GBE_INVITE_DISAGREED
    void sendCancelInvite(const std::string& rid);    ///< GBE_INVITE_CANCELLED
    void sendDeleteFriend(const std::string& rid);    ///< GBE_FRIEND_DELETED

    /// Fires GBE_INVITE_LIST.
    void sendGetInviteList();
    /// Fires GBE_RECEIVE_LIST.
    void sendGetRecevieList();

    Friends m_friends;
    Friends m_inviteFriends;  ///< invitations that the player has sent
    Friends m_recFriends;     ///< requests that the player has received
    Friends m_findFriends;
    int m_maxCount = 0;

private:
    void sendOpenFindFriendsCB(const Json::Value& reply);
    void sendSearchFriendsCB(const Json::Value& reply);
    void sendAddFriendCB(const Json::Value& reply) { applyChange(reply, GBE_FRIEND_ADDED); }
    void sendAgreeInviteCB(const Json::Value& reply) { applyChange(reply, GBE_INVITE_AGREED); }
    void sendDisAgreeInviteCB(const Json::Value& reply) { applyChange(reply, GBE_INVITE_DISAGREED); }
    void sendCancelInviteCB(const Json::Value& reply) { applyChange(reply, GBE_INVITE_CANCELLED); }
    void sendDeleteFriendCB(const Json::Value& reply) { applyChange(reply, GBE_FRIEND_DELETED); }
    void sendGetInviteListCB(const Json::Value& reply);
    void sendGetRecevieListCB(const Json::Value& reply);
    void applyChange(const Json::Value& reply, GBEVENT_ID event);
};
