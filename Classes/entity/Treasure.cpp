/*
 * Reads and edits a set's pieces directly in its JSON record, so that counts and traps have no
 * second copy to keep in step.
 */
#include "Classes/entity/Treasure.h"

#include "tarsex/serializers/JsonAccess.h"

const Json::Value& Treasure::getPiece(const std::string& pieceID) const {
    return json::at(m_json, "treasure", pieceID);
}

bool Treasure::getIsExist(const std::string& pieceID) const {
    return !getPiece(pieceID).isNull();
}

int Treasure::getCount(const std::string& pieceID) const {
    return json::asInt(getPiece(pieceID), "count");
}

int Treasure::getTrapCount(const std::string& pieceID) const {
    return json::asInt(getPiece(pieceID), "trap");
}

void Treasure::setTrapCount(const std::string& pieceID, const Json::Value& count) {
    // Both steps go through references, so the new trap count lands in this set's own record.
    Json::Value& piece = json::edit(json::edit(m_json, "treasure"), pieceID);
    json::edit(piece, "trap") = count;
}
