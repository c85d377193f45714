#include "Classes/login/ServerList.h"

#include "tarsex/serializers/JsonAccess.h"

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
