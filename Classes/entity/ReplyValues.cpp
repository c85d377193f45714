#include "Classes/entity/ReplyValues.h"

#include "Classes/entity/Player.h"
#include "tarsex/serializers/JsonAccess.h"

void takeFightValue(const Json::Value& reply) {
    if (json::has(reply, "roleFightValue"))
        thePlayer().setRoleFightValue(json::asInt(reply, "roleFightValue"));
}

void takeLevel(const Json::Value& reply) {
    if (!json::has(reply, "level")) return;
    thePlayer().setLevelNum(json::asInt(reply, "level"), json::asInt(reply, "exp"),
                            json::asInt(reply, "maxExp"));
}
