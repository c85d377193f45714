// What the treasure screens read of a piece or a set: the table's entry and the holder's record. The show
// room and its pieces read the list in view, which is the visited friend's during a visit; the rob form and
// the traps read the player's own, through which every request goes.
#pragma once

#include <json/forwards.h>

#include <string>

class Treasure;
class TreasureList;

namespace treasure {

/// The show room's: the visited friend's list during a visit, otherwise the player's own.
TreasureList& listInView();
/// The player's own list, which robs and traps change whichever list is in view.
TreasureList& ownList();

/// Null values for what the treasure table lacks.
const Json::Value& setEntry(const std::string& setId);
const Json::Value& pieceEntry(const std::string& pieceId);

/// The record of the piece's set in `list`, or null.
Treasure* recordOf(const std::string& pieceId, const TreasureList& list = listInView());

/// Whether the holder has one of the piece or has completed its set: then the piece shows its own icon and
/// its description.
bool isKnown(const std::string& pieceId, const TreasureList& list = listInView());

/// The picture of the piece's own icon, or `placeholder` while the piece is not known.
std::string iconOf(const std::string& pieceId, const std::string& placeholder,
                   const TreasureList& list = listInView());

}  // namespace treasure
