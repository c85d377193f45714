/*
 * Keeps four lists of roles and sends the requests that change them. Replies about friends and
 * invitations pass through updateValue, which replaces just the lists they bring, while the two
 * search replies fill m_findFriends directly. Events fire after the lists have changed, so
 * listeners must fetch their Friend pointers anew.
 */
#include "Classes/entity/FriendList.h"

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Friend.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"

namespace {

/// The "type" of a "friendsReq".
enum FriendAction : int { Invite = 0, Accept = 1, Refuse = 2, Withdraw = 3, Delete = 4 };

// Inviting, accepting, refusing, withdrawing and deleting share one command and differ only in
// this number, so the handler, not the command, tells which reply has come.
CommandParams actionOn(const std::string& rid, FriendAction action) {
    return {{"friendRid", rid}, {"type", action}};
}

// The index is unsigned, so a -1 from a caller turns into a huge number and gives null as well.
Friend* friendAt(const FriendList::Friends& list, unsigned index) {
    return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

// Lists that the record lacks start empty, and the limit stays 0.
FriendList::FriendList(const Json::Value& json) {
    updateValue(json);
}

// Defined here, where Friend is complete; the header only declares it, and the unique_ptrs need
// the full type to delete.
FriendList::~FriendList() = default;

void FriendList::updateValue(const Json::Value& json) {
    // Without the check, a reply that leaves a list out would wipe it. A list that is present
    // replaces the old one whole and deletes its Friend objects.
    if (json::has(json, "fBeanList")) m_friends = records::build<Friend>(json["fBeanList"]);
    if (json::has(json, "inviFBeanList")) m_inviteFriends = records::build<Friend>(json["inviFBeanList"]);
    if (json::has(json, "recReqFBeanList")) m_recFriends = records::build<Friend>(json["recReqFBeanList"]);
    if (json::has(json, "maxCount")) m_maxCount = json::asInt(json, "maxCount");
}

void FriendList::clearFriends() {
    m_friends.clear();
}

void FriendList::cleanInvite() {
    m_inviteFriends.clear();
}

void FriendList::cleanReceive() {
    m_recFriends.clear();
}

void FriendList::cleanFind() {
    m_findFriends.clear();
}

// The limit m_maxCount stays too.
void FriendList::clearValue() {
    clearFriends();
    cleanInvite();
    cleanReceive();
}

Friend* FriendList::getFriend(unsigned index) const {
    return friendAt(m_friends, index);
}

Friend* FriendList::getInviteFriend(unsigned index) const {
    return friendAt(m_inviteFriends, index);
}

Friend* FriendList::getRecFriend(unsigned index) const {
    return friendAt(m_recFriends, index);
}

// Compares ids, not pointers, because the same role is a separate Friend object in each list.
// `other` must not be null.
bool FriendList::getIsInvite(const Friend* other) const {
    return records::find(m_inviteFriends, records::having("rid", other->queryStr("rid"))) != nullptr;
}

Friend* FriendList::getFriendByID(const std::string& rid) const {
    // An empty id is answered without a search, so it can't match a record that has no id.
    return rid.empty() ? nullptr : records::find(m_friends, records::having("rid", rid));
}

// Searching

void FriendList::sendOpenFindFriends() {
    sendCommand(this, &FriendList::sendOpenFindFriendsCB, "openAddFriendUI");
}

void FriendList::sendOpenFindFriendsCB(const Json::Value& reply) {
    // Replaced without a check for the key, unlike the lists in updateValue.
    m_findFriends = records::build<Friend>(json::at(reply, "ffBeanList"));
    GBEvent::instance()->fire(GBE_FIND_FRIENDS_OPENED);
}

void FriendList::sendSearchFriends(const std::string& name) {
    sendCommand(this, &FriendList::sendSearchFriendsCB, "findFriends", {{"findName", name}});
}

void FriendList::sendSearchFriendsCB(const Json::Value& reply) {
    // The old results go even when the search fails; listeners learn the outcome from the code
    // sent with the event.
    m_findFriends = records::build<Friend>(json::at(reply, "ffBeanList"));
    GBEvent::instance()->fire(GBE_FRIENDS_SEARCHED, json::asInt(reply, "findFail"));
}

// Making and losing friends

void FriendList::sendAddFriend(const std::string& rid) {
    sendCommand(this, &FriendList::sendAddFriendCB, "friendsReq", actionOn(rid, Invite));
}

void FriendList::sendAgreeInvite(const std::string& rid) {
    sendCommand(this, &FriendList::sendAgreeInviteCB, "friendsReq", actionOn(rid, Accept));
}

void FriendList::sendDisAgreeInvite(const std::string& rid) {
    sendCommand(this, &FriendList::sendDisAgreeInviteCB, "friendsReq", actionOn(rid, Refuse));
}

void FriendList::sendCancelInvite(const std::string& rid) {
    sendCommand(this, &FriendList::sendCancelInviteCB, "friendsReq", actionOn(rid, Withdraw));
}

void FriendList::sendDeleteFriend(const std::string& rid) {
    sendCommand(this, &FriendList::sendDeleteFriendCB, "friendsReq", actionOn(rid, Delete));
}

// Shared end of the five "friendsReq" replies. If a deletion among 12 friends brings back a list
// of 11, m_friendCount becomes 11 before any listener runs.
void FriendList::applyChange(const Json::Value& reply, GBEVENT_ID event) {
    updateValue(reply);
    // The player's information counts the friends as well; a refused request brings no list to count.
    if (json::has(reply, "fBeanList")) thePlayer().m_friendCount = static_cast<int>(m_friends.size());
    // Both events fire after a refusal too, so a listener has to look at the code before it
    // reports success.
    GBEvent::instance()->fire(event, json::asInt(reply, "findFail"));
    GBEvent::instance()->fire(GBE_FRIEND_LIST_CHANGED);
}

// The invitation lists

void FriendList::sendGetInviteList() {
    sendCommand(this, &FriendList::sendGetInviteListCB, "getInviteList");
}

// The event fires even if the reply brings no list, in which case the earlier invitations are
// still there.
void FriendList::sendGetInviteListCB(const Json::Value& reply) {
    updateValue(reply);
    GBEvent::instance()->fire(GBE_INVITE_LIST);
}

void FriendList::sendGetRecevieList() {
    sendCommand(this, &FriendList::sendGetRecevieListCB, "getRequestList");
}

void FriendList::sendGetRecevieListCB(const Json::Value& reply) {
    updateValue(reply);
    GBEvent::instance()->fire(GBE_RECEIVE_LIST);
}
