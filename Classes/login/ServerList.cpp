#include "Classes/login/ServerList.h"

#include "Classes/network/Reply.h"
#include "tarsex/serializers/JsonAccess.h"

void ServerList::checkServers(const Json::Value& reply) {
    using net::Kind;
    for (const char* id : {"lastServer", "recomServer"}) {
        if (json::has(reply, id)) net::need(reply, id, Kind::WholeNumber);
    }
    // A missing list is an empty one.
    if (json::has(reply, "sLst")) net::need(reply, "sLst", Kind::List);
    for (const Json::Value& element : json::at(reply, "sLst")) {
        const Json::Value& server = net::need(element, "server", Kind::Record);
        net::need(server, "id", Kind::WholeNumber);
        net::need(server, "address", Kind::Text);
        net::need(server, "state", Kind::WholeNumber);
        if (!json::at(server, "port").isString()) net::need(server, "port", Kind::WholeNumber);
        if (json::has(element, "role")) net::need(element, "role", Kind::Record);
    }
}

void ServerList::initServerList(const Json::Value& reply) {
    lastId = json::asInt(reply, "lastServer");
    recomId = json::asInt(reply, "recomServer");
    servers.clear();
    for (const Json::Value& element : json::at(reply, "sLst")) {
        servers.try_emplace(json::asInt(element, "server", "id"), std::make_unique<Server>(element));
    }
    if (preferredId() != 0) currentId = preferredId();
}

Server* ServerList::getServer(int id) const {
    const auto found = servers.find(id);
    return id == 0 || found == servers.end() ? nullptr : found->second.get();
}
