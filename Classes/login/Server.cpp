#include "Classes/login/Server.h"

#include "tarsex/serializers/JsonAccess.h"

Server::Server(const Json::Value& element)
    : role(json::at(element, "role")), server(json::at(element, "server")) {}

std::string Server::SERVER_URL() const {
    return "http://" + server.queryStr("address") + ":" + server.queryStr("port") + "/g?";
}

std::string Server::getRoleImg(int imgID) {
    switch (imgID) {
        case 1: return "npc_player_m1.png";
        case 2: return "npc_player_m3.png";
        case 3: return "npc_player_w2.png";
        case 4: return "npc_player_w4.png";
        default: return "";
    }
}
