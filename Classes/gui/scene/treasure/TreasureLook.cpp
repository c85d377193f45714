/*
 * Finds the table entry and the holder's record for a piece, and decides from the record which
 * icon may be shown. Both lookups first turn the piece id into its set id through
 * getTreasureListId. The table does not depend on the holder, while the record and the icon depend
 * on the list passed in.
 */
#include "Classes/gui/scene/treasure/TreasureLook.h"

#include "Classes/entity/Player.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/ShownHarbour.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/serializers/JsonAccess.h"

namespace treasure {

TreasureList& listInView() {
    return shownTreasureList();
}

TreasureList& ownList() {
    return thePlayer().currentTreasureList();
}

const Json::Value& setEntry(const std::string& setId) {
    return json::at(ConfigDataCenter::instance()->treasure(), setId);
}

const Json::Value& pieceEntry(const std::string& pieceId) {
    // Pieces have no entry of their own at the top: the path is set id, then "extra", then piece
    // id.
    return json::at(setEntry(TreasureList::getTreasureListId(pieceId)), "extra", pieceId);
}

Treasure* recordOf(const std::string& pieceId, const TreasureList& list) {
    return list.getTreasureFromList(TreasureList::getTreasureListId(pieceId));
}

bool isKnown(const std::string& pieceId, const TreasureList& list) {
    const Treasure* record = recordOf(pieceId, list);
    // With "complete" at 0 and a count of 0 the piece is unknown; either one being nonzero is
    // enough.
    return record && (record->queryInt("complete") != 0 || record->getCount(pieceId) != 0);
}

std::string iconOf(const std::string& pieceId, const std::string& placeholder, const TreasureList& list) {
    return isKnown(pieceId, list) ? json::asString(pieceEntry(pieceId), "iconPath") : placeholder;
}

}  // namespace treasure
