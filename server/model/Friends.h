// A role's friendships and open invitations. Every change is made on both sides.
#pragma once

#include <string>

#include "server/Command.h"

namespace server {

class Friends {
public:
    explicit Friends(Command& command) : m_command(command) {}

    bool has(const std::string& rid) const;
    bool isFull() const;
    int intimacy(const std::string& rid) const;
    /// The grade of the friendship, 0 for none.
    int relation(const std::string& rid) const;
    /// The friend of the greatest intimacy that the lists show, the first by id of those alike; empty without
    /// such friends.
    std::string closest() const;

    /// Also ends any invitation between the two.
    void befriend(Role& other);
    void addIntimacy(Role& other, int amount);
    void invite(Role& other);
    bool isInvitedBy(const std::string& rid) const;
    /// Ends whatever there is between the two.
    void part(Role& other);
    /// Ends whatever there is between the role and anybody.
    void partFromAll();

    /// An element of a friend list.
    Json::Value card(Role& other) const;
    /// Puts the three lists and their limit into the reply.
    void send();

private:
    /// Whether the lists show the role: it is there, and its record can be read.
    bool isShown(const std::string& rid) const;

    Command& m_command;
};

/// The grade of friendship ("relation" of the table "friend_level") that an intimacy has reached.
int relationAt(const Tables& tables, int intimacy);

/// What a visitor sees of a role. Its wallet stays out, which the client would take for its own.
void describeHost(Command& command, Role& host);

/// Whether a role that exists has a record that cannot be read: one that the realm's check of its shape
/// refuses (RoleRecord.h), which takes in all that others are shown of it, its card, its harbour for a visit
/// and its side of a fight. Such a role is left out of every list, and the log is told (see
/// `Realm::readsRole`).
bool isDamaged(Command& command, const std::string& rid);

/// Whether a role that a list names is left out of it: one that is not there, such as one whose row was
/// deleted or moved to the other server, and one that `isDamaged` finds.
bool isLeftOut(Command& command, const std::string& rid);

/// The role that a request names, when others may be shown it: null for one that is not there, and for one
/// that `isDamaged` finds, which has left the lists as one who has gone.
Role* shownRole(Command& command, const std::string& rid);

/// The role that a request names, to be looked at or fought: like `Realm::role`, but one that `shownRole`
/// lacks is refused as a role that cannot be chosen, not as a bad request or the player's own saved game.
Role& roleShownToOthers(Command& command, const std::string& rid);

/// Whether sea raiders lie in the role's harbour. They come every morning; seeded characters get every other
/// day off.
bool hasRaiders(Command& command);

}  // namespace server
