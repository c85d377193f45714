// How a feature joins the server. Its file in server/rules/ ends with its commands and, if it has any, its
// hooks:
//
//     const Commands kCommands{{"buildShip", buildShip}, {"useShip", useShip}};
//     const Hook kFirstShip{Moment::RoleCreated, giveFirstShip};
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "server/Command.h"

namespace server {

using Rule = void (*)(Command&);

/// Registers rules by the "id" of the requests that they answer.
struct Commands {
    Commands(std::initializer_list<std::pair<const char*, Rule>> rules);
};

enum class Moment {
    /// Once on each game server, before its first role is set up: seed the other characters.
    RealmOpened,
    /// Fill the state of a role that starts from the beginning.
    RoleCreated,
    /// Follows `RoleCreated` on `REALM_READY`, with "level" already raised: give the role a veteran's
    /// belongings.
    RoleMadeReady,
    /// Before every command and login: catch up with the time that has passed.
    BeforeCommand,
    /// Fill the reply of a game-server login.
    Login,
    /// After every command that was not refused, but not after a login.
    AfterCommand,
    /// Remove the role from other roles' lists and from shared documents.
    RoleDeleted,
};

/// Registers a rule to run at a moment in a role's life. Hooks run by ascending `order`, then by file name.
struct Hook {
    /// For the hook that builds what the features' hooks add to, and the one that sums them up.
    static constexpr int kFirst = -100;
    static constexpr int kLast = 100;

    Hook(Moment moment, Rule rule, int order = 0, std::string_view file = __builtin_FILE());
};

/// Null for a command that no feature has registered.
Rule findRule(const std::string& command);

void runHooks(Moment moment, Command& command);

}  // namespace server
