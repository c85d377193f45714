/*
 * Judges whether a piece can be strengthened, sends the request and applies the reply.
 * `onStrength` raises a flag that `onStrengthInfoCallBack` lowers, so one object has at most one
 * request out. The success event comes last, when wearer and piece already hold the new values.
 */
#include "Classes/entity/Strength.h"

#include <utility>

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Teammate.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr int kSlots = 4;

}  // namespace

// Null gives false, so the result of a slot lookup can be passed in directly. With the captain at
// level 20, a piece at 19 qualifies and one at 20 does not; a price equal to the coins is still
// affordable.
bool Strength::canStrengthen(const EquipItem* piece) {
    const Player& player = thePlayer();
    return piece && piece->queryInt("upLevel") < player.level() &&
           piece->queryInt("upCoin") <= player.queryInt("coin");
}

int Strength::strengthenableSlot(const Teammate& teammate) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Relies on the item types of the four slots following ITEM_TYPE_WEAPON without a gap.
        if (canStrengthen(teammate.getEquipItem(ITEM_TYPE_WEAPON + slot))) return slot;
    }
    return -1;
}

bool Strength::onStrength(const std::string& pID, const std::string& eID, int type) {
    if (std::exchange(m_underWay, true)) return false;
    CommandParams params{{"pID", pID}, {"eID", eID}};
    if (type == STRENGTHEN_FAST) params.emplace("type", type);
    sendCommand(this, &Strength::onStrengthInfoCallBack, "upEquip", params);
    return true;
}

void Strength::onStrengthInfoCallBack(bool ok, const Json::Value& reply) {
    // Lowered before the first exit, since a failure must also leave the way open for the next
    // request.
    m_underWay = false;
    // The screen waits with its buttons off until it hears one or the other.
    const auto failed = [] { GBEvent::instance()->fire(GBE_STRENGTHEN_FAILED); };
    if (!ok || refused(reply, "fail", "equip12", kFastVipLevel)) return failed();

    takeFightValue(reply);
    Teammate* wearer = thePlayer().currentTeam().getTeamateByID(json::asString(reply, "pID"));
    if (!wearer) return failed();
    wearer->updata(reply);

    const Json::Value& record = json::at(reply, "equip");
    // The piece is found by the type of the record in the reply, among what the wearer has on now.
    EquipItem* piece = wearer->getEquipItem(itemTypeOf(record));
    if (!piece) return failed();
    piece->updateValue(record);
    GBEvent::instance()->fire(GBE_STRENGTHEN_SUCCESS, reply);
}
