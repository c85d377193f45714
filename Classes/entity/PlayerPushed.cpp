// What the server pushes about the player along with any reply.
#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/entity/Warehouse.h"
#include "protocol/Codes.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

/// A list that the login reply did not bring stays absent, as with `updateValue`.
Json::Value* heldList(Json::Value& record, const char* key) {
    // The type is tested through `json::at` first, because `record[key]` on a missing key would
    // add a null member. The pointer is good only as long as that member stays in place.
    return json::at(record, key).isArray() ? &record[key] : nullptr;
}

void mergeLiveEntry(Json::Value& liveList, const Json::Value& entry) {
    const std::string id = json::asString(entry, "liveID");
    // Entries are matched by "liveID", so a second push for the same activity replaces the held
    // entry as a whole and does not add another.
    const auto held = std::find_if(liveList.begin(), liveList.end(), [&id](const Json::Value& old) {
        return json::asString(old, "liveID") == id;
    });
    if (held == liveList.end()) {
        liveList.append(entry);
    } else {
        *held = entry;
    }
}

}  // namespace

void Player::applyPushedEvent(const Json::Value& event) {
    // The first three types return from their case, so other members of such an event are not
    // looked at.
    switch (json::asInt(event, "eType")) {
        case SVREVT_RECHARGE: return m_vipInfo->rechargeEvent(json::at(event, "bean"));
        case SVREVT_CUMULATE_PAY: return updataMidValue(json::at(event, "cumulatePayBean"));
        case SVREVT_VIP_LEVEL:
            m_vipInfo->setLevel(json::asInt(event, "vipLevel"));
            return showTaggedTip("inventory37", std::to_string(vipLevel()));
        default: return applyPushedMembers(event);
    }
}

void Player::applyPushedMembers(const Json::Value& event) {
    if (json::has(event, "pos")) m_warehouse->setMaxCount(json::asInt(event, "pos"));
    if (json::has(event, "vipLevel")) {
        m_vipInfo->setLevel(json::asInt(event, "vipLevel"));
        GBEvent::instance()->fire(GBE_VIP_LEVEL_UP);
    }
    applyPushedLiveData(event);
    // Gifts are only appended, while live entries are merged by their ID.
    if (Json::Value* gifts = heldList(m_json, "giftList")) {
        for (const Json::Value& gift : json::at(event, "giftList")) gifts->append(gift);
    }
    receiveWorldMsgs(json::at(event, "worldLst"));
    if (json::has(event, "friendMaxCount")) m_friendMaxCount = json::asInt(event, "friendMaxCount");
}

void Player::applyPushedLiveData(const Json::Value& event) {
    // The reset has to come before the merges. An event that brings "liveClear" and a score of 5
    // takes a held score of 80 to 0 and then to 5; the other way round, the new day's entries
    // would be wiped.
    if (flagSet(event, "liveClear")) {
        Json::Value newDay;
        newDay["liveList"] = newDay["liveRewards"] = Json::arrayValue;
        newDay["score"] = 0;
        updateValue(newDay);
    }
    if (Json::Value* liveList = heldList(m_json, "liveList")) {
        for (const Json::Value& entry : json::at(event, "liveList")) mergeLiveEntry(*liveList, entry);
    }
    // Both sides must have the member: the event brings a score, and the record already holds one
    // to replace.
    if (json::has(event, "score") && json::has(m_json, "score")) m_json["score"] = event["score"];
}
