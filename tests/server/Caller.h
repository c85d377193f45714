// A bare client for tests of the server's front door: it signs requests as the game does and sends them over
// HTTP.
#pragma once

#include <json/value.h>

#include <string>

#include "protocol/Query.h"
#include "protocol/Token.h"

namespace server {

class Caller {
public:
    explicit Caller(std::string loginUrl);

    /// Signed URLs. A game request names the caller's role and session unless `params` has others.
    std::string loginRequest(protocol::ParamMap params);
    std::string gameRequest(protocol::ParamMap params);

    /// Null when the transfer fails.
    static Json::Value get(const std::string& url);
    Json::Value askLogin(protocol::ParamMap params) { return get(loginRequest(std::move(params))); }
    Json::Value askGame(protocol::ParamMap params) { return get(gameRequest(std::move(params))); }

    /// Logs in with a platform account, then enters the game server at this place of the list. Given a name,
    /// it asks for a new role. Returns the game server's reply.
    Json::Value enter(const std::string& account, int listIndex, const std::string& newRoleName = {});

    std::string loginUrl;
    std::string gameUrl;
    std::string uid;
    std::string session;
    std::string roleId;
    int counter = 0;
    /// Goes with every request when set, as the game sends it to the server that runs inside it.
    std::string serverKey;

private:
    protocol::TokenKeys m_keys;
};

}  // namespace server
