/*
 * Holds the login reward cards and asks the server to turn one over. The items in the reply go
 * into the player's bag before GBE_LOGIN_REWARD_FLIPPED fires, so listeners find them there. The
 * reply leaves m_cards unchanged; the constructor and insertValue fill it.
 */
#include "Classes/entity/LoginReward.h"

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "tarsex/serializers/JsonAccess.h"

LoginReward::LoginReward(const Json::Value& list) {
    for (const Json::Value& card : list) insertValue(card);
}

void LoginReward::insertValue(const Json::Value& card) {
    m_cards.push_back({.itemID = json::asString(card, "itemID"),
                       .type = json::asInt(card, "type"),
                       .pos = json::asInt(card, "pos"),
                       .count = json::asInt(card, "count")});
}

void LoginReward::requestFlip(const std::string& pos) {
    sendCommand(this, &LoginReward::onRequestFlip, "getFReward", {{"pos", pos}});
}

void LoginReward::onRequestFlip(const Json::Value& reply) {
    for (const Json::Value& record : json::at(reply, "getRList")) thePlayer().m_kitbag->addItem(record);
    GBEvent::instance()->fire(GBE_LOGIN_REWARD_FLIPPED, reply);
}
