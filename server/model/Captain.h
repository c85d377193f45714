// The role itself: its level, its VIP rank and how it looks to other players.
#pragma once

#include "server/Command.h"

namespace server {

class Captain {
public:
    explicit Captain(Command& command) : m_command(command) {}

    int level() const { return m_command.role().level(); }

    /// Puts "level", "exp", "maxExp", "lastLevel" and "earnExp" into the reply. Each new level refills the
    /// power and is reported as `Deed::ReachLevel`; every tenth pushes a larger bag and friend list.
    void gainExp(int amount);

    /// Whether the level of a feature of new_func_level has been reached.
    bool hasFeature(const std::string& feature) const;

    int vipLevel() const;

    /// A column of vip_power at the role's VIP level; true counts as 1.
    int vipPower(const std::string& column) const;

    /// "roleFightValue": the teammates in the formation and the ship in use.
    int fightValue() const;

    /// The role as lists of other players show it to `viewer`: "rid", "name", "imgID", "level", "vipLevel",
    /// "fValue". A seeded character stands in for another player, so it never shows the viewer's own picture.
    Json::Value card(const Role& viewer) const;

    /// The role's "imgID" as `viewer` sees it, wherever a reply shows another role to the player.
    Json::Value pictureFor(const Role& viewer) const;

    /// Puts the name, picture, level, experience and fight value into the reply.
    void send();

private:
    void celebrate(int newLevel);

    Command& m_command;
};

}  // namespace server
