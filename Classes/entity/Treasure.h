// One treasure set with the pieces held and the traps laid on them.
#pragma once

#include <string>

#include "Classes/JsonWraper.h"
#include "Classes/entity/Entity.h"

/// Keys: "resID", "complete" and "treasure", which maps piece ids to "resID", "count" and "trap".
class Treasure : public JsonWraper<Entity> {
public:
    explicit Treasure(const Json::Value& json) : JsonWraper(json) {}

    /// The piece's record; null when the set does not list it.
    const Json::Value& getPiece(const std::string& pieceID) const;
    bool getIsExist(const std::string& pieceID) const;
    int getCount(const std::string& pieceID) const;
    int getTrapCount(const std::string& pieceID) const;
    void setTrapCount(const std::string& pieceID, const Json::Value& count);

    int m_order = 0;  ///< Place in the display order, from the treasure table.
};
