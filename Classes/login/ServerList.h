// The game servers of the last login reply, and the one that the next game login goes to.
#pragma once

#include <map>
#include <memory>

#include "Classes/login/Server.h"

struct ServerList {
    /// Replaces every entry, so no `Server*` outlives a login.
    void initServerList(const Json::Value& reply);
    /// Throws `net::BadReply` unless each server of a login reply has what a login to it needs.
    static void checkServers(const Json::Value& reply);

    /// Null for an id that is not listed.
    Server* getServer(int id) const;
    Server* getLastServer() const { return getServer(lastId); }
    Server* getRecomServer() const { return getServer(recomId); }
    Server* getCurrentServer() const { return getServer(currentId); }

    /// The server played last, or else the recommended one; 0 when there is neither.
    int preferredId() const { return lastId != 0 ? lastId : recomId; }

    int lastId = 0;
    int recomId = 0;
    int currentId = 0;
    std::map<int, std::unique_ptr<Server>> servers;
};
