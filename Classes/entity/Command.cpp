/*
 * Sends the entities' commands through HttpProxy and spreads the news of a failure. The overload
 * with an OutcomeHandler does the sending; the one with a SuccessHandler wraps its handler and
 * calls it. The refusal helpers serve replies that succeeded on the network but carry a flag set
 * by the server.
 */
#include "Classes/entity/Command.h"

#include "Classes/GBEvent.h"
#include "Classes/MessageBox.h"
#include "Classes/network/HttpProxy.h"
#include "tarsex/serializers/JsonAccess.h"

void sendCommand(BaseObject* sender, OutcomeHandler handler, const std::string& command,
                 const CommandParams& params) {
    net::ParamMap query{{"id", command}};
    for (const auto& [name, value] : params) query.emplace(name, value.text);
    // The lambda runs after this function has returned, so it owns copies of the handler and the
    // command name. The handler comes first, so a sender has dealt with the failure before
    // GBE_COMMAND_FAILED is fired.
    const auto onOutcome = [handler = std::move(handler), command](bool ok, const Json::Value& reply) {
        handler(ok, reply);
        if (!ok) fireCommandFailed(command);
    };
    net::HttpProxy::instance()->sendUserRequest(sender, onOutcome, std::move(query));
}

void sendCommand(BaseObject* sender, SuccessHandler handler, const std::string& command,
                 const CommandParams& params) {
    // A failure is dropped here without loss: the overload called below still fires the event.
    const auto ifOk = [handler = std::move(handler)](bool ok, const Json::Value& reply) {
        if (ok) handler(reply);
    };
    sendCommand(sender, OutcomeHandler(ifOk), command, params);
}

void fireCommandFailed(const std::string& command) {
    GBEvent::instance()->fire(GBE_COMMAND_FAILED, command);
}

bool flagSet(const Json::Value& reply, const char* flag) {
    return json::asInt(reply, flag) == 1;
}

bool refused(const Json::Value& reply, const char* flag, const std::string& tipID) {
    if (!flagSet(reply, flag)) return false;
    gui::showTipID(tipID);
    return true;
}

bool refused(const Json::Value& reply, const char* flag, const std::string& tipID, const std::string& tag1,
             const std::string& font) {
    if (!flagSet(reply, flag)) return false;
    showTaggedTip(tipID, tag1, font);
    return true;
}

void showTaggedTip(const std::string& tipID, const std::string& tag1, const std::string& font) {
    gui::showTipID(tipID, {{"*tag1*", {tag1, font}}});
}
