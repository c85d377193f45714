// One entry of the server list: a game server and the account's role on it.
#pragma once

#include <string>

#include "Classes/JsonWraper.h"
#include "protocol/Codes.h"
#include "tarsex/tarsex_utils/BaseObject.h"

struct Server {
    /// "id", "name", "address", "port" and "state" (a `protocol::ServerState`).
    using ServerInfo = JsonWraper<BaseObject>;
    /// "imgID", "name" and "level"; a null record when the account has no role there.
    using RoleInfo = JsonWraper<BaseObject>;

    /// From an element of a login reply's "sLst".
    explicit Server(const Json::Value& element);

    /// The prefix of every request to this game server.
    std::string SERVER_URL() const;

    bool hasRole() const { return !role.m_json.isNull(); }

    /// The portrait of a role's "imgID", 1 to 4; empty for any other.
    static std::string getRoleImg(int imgID);

    RoleInfo role;
    ServerInfo server;
};
