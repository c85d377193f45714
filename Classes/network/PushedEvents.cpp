/*
 * Spreads the events of an accepted reply to the rest of the game in two passes. The first
 * announces a task change or a report for the array as a whole; the second takes the events in
 * order and sends each to the tip manager, or to the bus, the current player or both.
 */
#include "Classes/network/PushedEvents.h"

#include <array>

#include "Classes/GBEvent.h"
#include "Classes/entity/Player.h"
#include "Classes/gui/TipManager.h"
#include "protocol/Codes.h"
#include "tarsex/serializers/JsonAccess.h"

namespace net {
namespace {

/// A member of a pushed event that the entities hear of through the bus.
struct PushedMember {
    const char* name;
    GBEVENT_ID event;
    bool carriesWholeElement = false;
};

constexpr std::array kPushedMembers{
    PushedMember{"newShip", GBE_NEW_SHIP_PUSHED},
    PushedMember{"itemList", GBE_ITEMS_PUSHED},
    PushedMember{"robList", GBE_ROBS_PUSHED},
    PushedMember{"treasureSet", GBE_TREASURE_SET_PUSHED},
    PushedMember{"tsBean", GBE_TREASURE_PUSHED},
    PushedMember{"shipList", GBE_SHIP_LIST_PUSHED, true},
    PushedMember{"updateShipList", GBE_SHIP_UPDATE_PUSHED},
};

/// Only the first task change or report of a reply is announced.
void announceTasksOrReport(const Json::Value& events) {
    // The return ends the whole scan, so the earlier event wins: a report followed by an added
    // task fires GBE_REPORTS_PUSHED alone.
    for (const Json::Value& event : events) {
        switch (json::asInt(event, "eType")) {
            case SVREVT_TASK_ADDED:
            case SVREVT_TASK_PROGRESS: return GBEvent::instance()->fire(GBE_TASKS_PUSHED, events);
            case SVREVT_REPORT: return GBEvent::instance()->fire(GBE_REPORTS_PUSHED);
            default: break;
        }
    }
}

void announceMembers(const Json::Value& event) {
    for (const PushedMember& member : kPushedMembers) {
        // An event may hold several members and fires once for each, in table order: with itemList
        // and robList, GBE_ITEMS_PUSHED comes before GBE_ROBS_PUSHED.
        if (!json::has(event, member.name)) continue;
        GBEvent::instance()->fire(member.event,
                                  member.carriesWholeElement ? event : json::at(event, member.name));
    }
}

void applyEvent(const Json::Value& event) {
    switch (json::asInt(event, "eType")) {
        // A notice stops here, whereas the next three types skip only the bus and still reach the
        // player.
        case SVREVT_NOTICE: return TipManager::instance()->pushNoticeByServer(json::at(event, "ancmts"));
        case SVREVT_RECHARGE:
        case SVREVT_CUMULATE_PAY:
        case SVREVT_VIP_LEVEL: break;
        default: announceMembers(event);
    }
    if (Player* player = currentPlayer()) player->applyPushedEvent(event);
}

}  // namespace

void applyPushedEvents(const Json::Value& events) {
    announceTasksOrReport(events);
    for (const Json::Value& event : events) applyEvent(event);
}

}  // namespace net
