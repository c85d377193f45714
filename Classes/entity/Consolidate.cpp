/*
 * Sends a forging request and applies its outcome. The handler takes the spent reel, equipment and
 * materials out of the bag, then gives the new piece to its place: the bag, or the teammate who
 * wears it. Success is announced last, when the piece has been placed.
 */
#include "Classes/entity/Consolidate.h"

#include "Classes/GBEvent.h"
#include "Classes/GlobalData.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Team.h"
#include "tarsex/serializers/JsonAccess.h"

bool Consolidate::onConsolidate(const std::string& reelID, const std::string& pID, int pos) {
    sendCommand(this, &Consolidate::onConsolidateInfoCallBack, kCommand,
                {{"reelID", reelID}, {"pID", pID}, {"pos", pos}});
    return true;
}

void Consolidate::onConsolidateInfoCallBack(const Json::Value& reply) {
    Kitbag& bag = *thePlayer().m_kitbag;
    bag.consumeForgeReels(json::asString(reply, "spendReelID"), 1);
    bag.removeEquipItem(json::asString(reply, "spendEquipID"), false, "itemID");
    bag.consumeGoodsList(json::at(reply, "spendItemList"));

    auto piece = std::make_unique<EquipItem>(json::at(reply, "equip"));
    // Taken before `piece` is moved from, as the event at the end still needs the address.
    EquipItem* const forged = piece.get();
    const std::string wearerID = json::asString(reply, "pID");
    // An empty "pID" means that the base piece lay in the bag, so its successor goes there too.
    if (wearerID.empty()) {
        bag.addEquipItem(std::move(piece));
    } else if (const ITEM_TYPE type = forged->type(); GlobalData::isEquip(type)) {
        Teammate* wearer = thePlayer().currentTeam().getTeamateByID(wearerID);
        if (!wearer) return;
        // The subtraction turns an item type into a slot counted from the weapon: the weapon type
        // itself gives 0.
        wearer->updateEquip(std::move(piece), static_cast<EquipTye>(type - ITEM_TYPE_WEAPON));
        wearer->updata(reply);
    } else {
        bag.retire(std::move(piece));
    }
    GBEvent::instance()->fire(GBE_FORGE_SUCCESS, forged);
}
