/*
 * Asks the server to compose a scroll, then brings the bag in line with the reply: the spent reel
 * and materials go out and the new scroll comes in before success is announced.
 */
#include "Classes/entity/Compose.h"

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "tarsex/serializers/JsonAccess.h"

bool Compose::onCompose(const std::string& reelID) {
    sendCommand(this, &Compose::onComposeCallBack, kCommand, {{"reelID", reelID}});
    return true;
}

void Compose::onComposeCallBack(const Json::Value& reply) {
    // To sendCommand this reply is a success, so the failure event has to be fired here for the
    // screens that wait. The bag is left untouched.
    if (refused(reply, "kitbagFull", "quest02")) return fireCommandFailed(kCommand);
    Kitbag& bag = *thePlayer().m_kitbag;
    bag.consumeComposeReels(json::asString(reply, "spendReelID"), 1);
    bag.consumeGoodsList(json::at(reply, "spendItemList"));
    bag.addItem(Item::createItem(json::at(reply, "stuntReel")));
    GBEvent::instance()->fire(GBE_COMPOSE_SUCCESS);
}
