/*
 * Answers questions about one friend from its record; the chat lines are kept by the player and
 * found by the friend's "rid", so a player must be logged in for them.
 */
#include "Classes/entity/Friend.h"

#include <algorithm>

#include "Classes/entity/Player.h"
#include "Classes/login/Server.h"
#include "tarsex/serializers/JsonAccess.h"

Friend::Friend(const Json::Value& json) : JsonWraper(json), m_onLine(json::asInt(json, "onLine") != 0) {}

std::string Friend::getImgPath() const {
    return Server::getRoleImg(queryInt("imgID"));
}

int Friend::getVIPLevel() const {
    return queryInt("vipLevel", 0);
}

bool Friend::getIsHaveNews() const {
    return std::ranges::any_of(thePlayer().getMsg(queryStr("rid")), &ChatMsg::unread);
}

void Friend::setReadNews() {
    thePlayer().setMsgOld(queryStr("rid"));
}
