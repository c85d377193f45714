// The four bounties on offer to a role. They change every hour, all but the one that has been accepted.
#pragma once

#include <optional>

#include "server/Command.h"

namespace server {

class BountyBoard {
public:
    static constexpr int kSlots = 4;

    explicit BountyBoard(Command& command) : m_command(command), m_state(command.state()["bounties"]) {}

    int secondsLeft() const;
    void renew();

    /// The bounty among the role's tasks.
    std::optional<std::string> accepted() const;

    /// Gives the role the task of a slot and returns its id. Refuses a second bounty, and one that is done.
    std::string accept(int slot);
    void markDone(const std::string& id) { m_state["done"].append(id); }

    /// "taskList"
    Json::Value toJson() const;

private:
    std::string roll(const Json::Value& taken) const;

    Command& m_command;
    Json::Value& m_state;
};

}  // namespace server
