// How the entities send their commands to the game server.
#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

class BaseObject;

/// The value of one parameter: a text as it is, a number in decimal.
struct CommandParam {
    CommandParam(std::string value) : text(std::move(value)) {}
    CommandParam(const char* value) : text(value) {}
    CommandParam(int value) : text(std::to_string(value)) {}

    std::string text;
};

using CommandParams = std::map<std::string, CommandParam>;

/// Hears of the outcome, good or bad. On failure the network layer has already told the player.
using OutcomeHandler = std::function<void(bool ok, const Json::Value& reply)>;
/// Hears of a successful request only, which is all that most commands care about.
using SuccessHandler = std::function<void(const Json::Value& reply)>;

/// Queues `command`. The handler is skipped if `sender` has died by the time the reply arrives. A failure is
/// also fired as GBE_COMMAND_FAILED, for the screens that wait on the command.
void sendCommand(BaseObject* sender, OutcomeHandler handler, const std::string& command,
                 const CommandParams& params = {});
void sendCommand(BaseObject* sender, SuccessHandler handler, const std::string& command,
                 const CommandParams& params = {});

/// The usual form: `sendCommand(this, &Dock::onOpenCabinCB, "openCabin", {{"pos", pos}})`.
template <class Sender>
void sendCommand(Sender* sender, void (Sender::*handler)(const Json::Value&), const std::string& command,
                 const CommandParams& params = {}) {
    sendCommand(sender, SuccessHandler(std::bind_front(handler, sender)), command, params);
}

template <class Sender>
void sendCommand(Sender* sender, void (Sender::*handler)(bool, const Json::Value&),
                 const std::string& command, const CommandParams& params = {}) {
    sendCommand(sender, OutcomeHandler(std::bind_front(handler, sender)), command, params);
}

/// Fires GBE_COMMAND_FAILED: `command` ended without its effect. sendCommand does so after a failure; a
/// sender does so for a refusal that a flag of a successful reply tells, for the same screens.
void fireCommandFailed(const std::string& command);

/// Whether a reply's flag is 1.
bool flagSet(const Json::Value& reply, const char* flag);

/// The server refuses a command by setting a flag ("fail", "kitbagFull") to 1 in a successful reply.
/// When `flag` is set, this shows the tip `tipID` and returns true.
bool refused(const Json::Value& reply, const char* flag, const std::string& tipID);
/// The same for a tip whose "*tag1*" is to be filled with `tag1`.
bool refused(const Json::Value& reply, const char* flag, const std::string& tipID, const std::string& tag1,
             const std::string& font = "green_1");

/// Shows the tip `tipID` with `tag1` in place of its "*tag1*".
void showTaggedTip(const std::string& tipID, const std::string& tag1, const std::string& font = "green_1");
